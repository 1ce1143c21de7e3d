#include "framework/utils/math_g.h"

#include "framework/utils/parsing.h"

namespace dravok::MathG {

std::vector<int> ToInt(const std::vector<std::string>& list) {
  std::vector<int> numbers;
  for (const std::string& entry : list) {
    if (const auto number = TryParse<int>(entry)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace dravok::MathG
