/*
 * Holds each aspect in a map, for lookup by key, and in a list, for the order added; Add and
 * Remove must change both together.
 */
#include "framework/containers/container.h"

#include <algorithm>
#include <stdexcept>

namespace dravok::tavik::common::container {

void Container::Add(const std::string& key, std::shared_ptr<IAspect> aspect) {
  if (!aspect) throw std::invalid_argument("the aspect " + key + " is null");
  // A taken key throws before SetContainer, so a rejected aspect keeps the container it had.
  if (!aspects.emplace(key, aspect).second) throw std::invalid_argument("there is already an aspect " + key);
  aspect->SetContainer(this);
  aspectList.push_back(std::move(aspect));
}

std::shared_ptr<IAspect> Container::Find(const std::string& key) const {
  const auto found = aspects.find(key);
  return found == aspects.end() ? nullptr : found->second;
}

bool Container::Remove(const std::string& key) {
  const auto entry = aspects.extract(key);
  if (entry) aspectList.erase(std::ranges::find(aspectList, entry.mapped()));
  return !entry.empty();
}

}  // namespace dravok::tavik::common::container
