#pragma once

#include <string>
#include <vector>

// General helpers for texts, numbers and collections.
namespace dravok::MathG {

// The entries that are decimal integers, in their order; the others are skipped.
std::vector<int> ToInt(const std::vector<std::string>& list);

}  // namespace dravok::MathG
