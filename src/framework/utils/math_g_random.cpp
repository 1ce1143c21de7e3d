/*
 * Draws numbers, picks and shares at random. A nonzero seed does not feed a generator: it is
 * itself the number that gets reduced to the range, so equal seeds and ranges give equal results.
 * `OrRandom` supplies a number when the seed is 0, and `WrapInto` does the reduction.
 */
#include "framework/utils/math_g_random.h"

#include <numeric>
#include <random>

#include "framework/utils/parsing.h"
#include "framework/utils/wide_int.h"

namespace dravok::MathG {
namespace {

int OrRandom(int seed) { return seed != 0 ? seed : random::Range(0, 100); }

int WrapInto(int first, WideInt span, int seed) {
  const WideInt divisor = NonZero(span);
  // First 10, span 5 and seed 7 give 10 + 7 % 5 = 12.
  return Narrow<int>(first + OrRandom(seed) % divisor);
}

}  // namespace

std::string RandomSplitToString(std::string_view str, char split) { return Random(Split(str, split)); }

std::vector<int> GetRandomInt(int min, int max, int count) {
  if (max < min) return {};
  const int span = Narrow<int>(WideInt{max} - min);
  std::vector<int> values(static_cast<std::size_t>(span) + 1);
  // The counter is 64 bits wide because it steps once past `max` at the end, which would overflow
  // an int when `max` is the largest one.
  std::iota(values.begin(), values.end(), std::int64_t{min});
  return RandomList(values, std::min(count, span));
}

int GetRandomIntByRange(const std::vector<int>& range, int seed) {
  if (range.empty()) throw std::out_of_range("the range is empty");
  // The added 1 makes the last entry reachable: 3 to 7 spans five values.
  return WrapInto(range.front(), WideInt{range.back()} - range.front() + 1, seed);
}

int GetRandomIntByRange(int min, int max, int seed) { return WrapInto(min, WideInt{max} - min, seed); }

bool Rate(float rate, int seed) { return static_cast<float>(OrRandom(seed) % 100) <= rate; }

// The unsigned draw is converted to int, so ids can be negative.
int MakeUid() { return static_cast<int>(std::random_device()()); }

Vec3 ToRandomVector3(float length) { return Vec3{random::Range(-length, length), 0, random::Range(-length, length)}; }

std::vector<int> ToArrayList(int num, int count, int maxCurve) {
  if (count < 1) {
    LogError("分割数字不得小于1");
    return {num};
  }
  std::vector<int> shares;
  int left = num;
  for (int i = 1; i < count; ++i) {
    // The division drops its remainder, which ends up in the last share. Splitting 10 in three
    // with offsets of 1 and -1 gives 4, 2 and then 4.
    const WideInt wanted = WideInt{num / count} + random::Range(Narrow<int>(-WideInt{maxCurve}), maxCurve);
    // Below 0 gives 0, and above what is left gives that, even when a negative `num` has left less than 0.
    shares.push_back(wanted < 0 ? 0 : Narrow<int>(std::min<WideInt>(wanted, left)));
    left -= shares.back();
  }
  // Taking all that is left makes the sum exact, so this share can stray further than `maxCurve`.
  shares.push_back(left);
  return shares;
}

void Play(const std::vector<AudioClip>& list, float delay, float perc) {
  if (list.empty()) return;
  Random(list);
  random::Range(delay * (1 - perc), delay * (1 + perc));
}

}  // namespace dravok::MathG
