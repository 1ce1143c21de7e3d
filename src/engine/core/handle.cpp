/*
 * Gives each object a token that its handles watch, and tells whether an owner still counts as
 * alive.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"

namespace dravok {

// The character is never read; the handles' weak pointers expire with it.
Object::Object() : life_(std::make_shared<char>()) {}
Object::~Object() = default;

void ThrowEmptyHandle(const std::type_info& pointer_type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointer_type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("empty handle used as ") + (name ? name.get() : pointer_type.name()));
}

bool Owner::Alive() const {
  if (!object_) return false;
  const Node* node = object_->HostNode();
  // A doomed node counts as gone before it is destroyed.
  return !node || !node->Doomed();
}

bool Owner::Within(const Node& root) const {
  const Node* node = object_ ? object_->HostNode() : nullptr;
  return node && node->IsWithin(root);
}

}  // namespace dravok
