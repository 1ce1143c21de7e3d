#pragma once

#include "framework/utils/wide_int.h"

namespace dravok::IntMath {

inline WideInt Abs(WideInt value) { return value < 0 ? -value : value; }

// The quotient to the nearest integer, halves away from zero.
template <class Integer = WideInt>
Integer RoundedQuotient(WideInt a, WideInt b) {
  WideInt quotient = a / NonZero(b);
  if (2 * Abs(a % b) >= Abs(b)) quotient += (a < 0) == (b < 0) ? 1 : -1;
  return Narrow<Integer>(quotient);
}

}  // namespace dravok::IntMath
