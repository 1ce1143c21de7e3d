#pragma once

#include <array>
#include <cstdint>

// The tables behind the fixed-point trigonometry. Each is built on first use, and holds its values times 10000.
namespace dravok {

namespace SinCosLookupTable {

inline constexpr int BITS = 12;
inline constexpr int COUNT = 1 << BITS;
inline constexpr int MASK = COUNT - 1;
inline constexpr int FACTOR = 10000;
inline constexpr int NOM_MUL = FACTOR * COUNT;

// One turn in COUNT steps.
const std::array<int, COUNT>& sin_table();
const std::array<int, COUNT>& cos_table();
// The step of the angle nom / den, in radians. Throws std::domain_error when `den` is zero.
int getIndex(std::int64_t nom, std::int64_t den);

}  // namespace SinCosLookupTable

namespace Atan2LookupTable {

inline constexpr int BITS = 7;
inline constexpr int BITS2 = 2 * BITS;
inline constexpr int COUNT = 1 << BITS2;
inline constexpr int MASK = COUNT - 1;
inline constexpr int DIM = 1 << BITS;

// The angle of (x, y) is at y * DIM + x.
const std::array<int, COUNT>& table();

}  // namespace Atan2LookupTable

namespace AcosLookupTable {

inline constexpr int COUNT = 1024;
inline constexpr int HALF_COUNT = COUNT / 2;

// From the cosine -1 to 1, both included.
const std::array<int, COUNT + 1>& table();

}  // namespace AcosLookupTable
}  // namespace dravok
