#pragma once

#include <cstdint>

// The values of the fixed-point maths.
namespace dravok {

// The fraction nom / den. It is never reduced, so 1/2 and 2/4 do not compare equal.
struct VFactor {
  std::int64_t nom = 0;
  std::int64_t den = 1;

  bool operator==(const VFactor&) const = default;
};

struct VInt2 {
  int x = 0;
  int y = 0;

  bool operator==(const VInt2&) const = default;
};

// In thousandths.
struct VInt3 {
  static constexpr int Precision = 1000;

  int x = 0;
  int y = 0;
  int z = 0;

  bool operator==(const VInt3&) const = default;
};

}  // namespace dravok
