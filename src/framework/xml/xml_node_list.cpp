/*
 * Parses the text into the owned document, then keeps handles to the element children of its
 * "root" in document order.
 */
#include "framework/xml/xml_node_list.h"

#include <fmt/format.h>

#include <stdexcept>

namespace dravok {

XmlNodeList::XmlNodeList(std::string_view text) {
  const pugi::xml_parse_result parsed = document_->load_buffer(text.data(), text.size());
  if (!parsed) {
    throw std::invalid_argument(fmt::format("malformed XML at byte {}: {}", parsed.offset, parsed.description()));
  }
  const pugi::xml_node root = document_->child("root");
  if (!root) throw std::invalid_argument("the XML has no element \"root\"");
  for (const pugi::xml_node child : root) {
    // Text between the elements is a child node too, and is left out.
    if (child.type() == pugi::node_element) elements_.push_back(child);
  }
}

}  // namespace dravok
