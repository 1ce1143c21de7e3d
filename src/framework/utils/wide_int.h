#pragma once

#include <limits>
#include <stdexcept>

// Integer arithmetic that cannot overflow unnoticed: compute wide, then narrow.
namespace dravok {

using WideInt = __int128;

// Throws std::overflow_error when the value does not fit.
template <class Integer>
Integer Narrow(WideInt value) {
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) {
    throw std::overflow_error("the result does not fit its integer type");
  }
  return static_cast<Integer>(value);
}

// Gives `divisor` back, or throws std::domain_error when it is zero.
inline WideInt NonZero(WideInt divisor) {
  if (divisor == 0) throw std::domain_error("division by zero");
  return divisor;
}

}  // namespace dravok
