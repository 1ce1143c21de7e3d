#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace dravok {

// The elements directly below a document's "root". It owns the document, so they live as long as it does.
class XmlNodeList {
 public:
  // Throws std::invalid_argument for a text that is not XML, or whose outermost element is not "root".
  explicit XmlNodeList(std::string_view text);

  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
  std::vector<pugi::xml_node> elements_;
};

}  // namespace dravok
