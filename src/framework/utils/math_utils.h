#pragma once

#include <vector>

#include "engine/core/random.h"

// Random draws and range tests.
namespace dravok::MathUtils {

// Throws when the list is empty.
template <class T>
T RandomInList(const std::vector<T>& list) {
  return list.at(random::Range(0, static_cast<int>(list.size())));
}

}  // namespace dravok::MathUtils
