/*
 * Converts between millisecond counts, six-field dates and texts. A `DateTime` holds local clock
 * time counted from 1970, and the conversions apply no time zone; `LocalNow` alone adds the offset
 * from UTC. Reading a text fills `DateFields` and hands them to the other `ToDateTime`, whose
 * exception is caught and turned into the current time.
 */
#include "framework/utils/math_g_time.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/utils/parsing.h"

namespace dravok::MathG {
namespace {

using namespace std::chrono;

void RequireKnownYear(local_time<milliseconds> time) {
  // The upper bound is exclusive, so the last millisecond of 9999 still passes.
  if (time < local_days(1y / January / 1) || time >= local_days(10000y / January / 1)) {
    throw std::out_of_range("the time lies outside the years 1 to 9999");
  }
}

DateTime LocalNow() {
  const auto now = floor<microseconds>(system_clock::now());
  // `tm_gmtoff` is in seconds east of UTC, so two hours ahead adds 7200.
  return DateTime(now.time_since_epoch() + seconds(fmt::localtime(system_clock::to_time_t(now)).tm_gmtoff));
}

}  // namespace

DateTime ConvertLongToDateTime(std::int64_t timeStamp) {
  const local_time<milliseconds> time{milliseconds(timeStamp)};
  RequireKnownYear(time);
  return time;
}

std::int64_t ConvertDateTimeToLong(DateTime time) {
  // The cast cuts toward zero, so microseconds are dropped toward 1970 on either side of it.
  return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

DateTime ToDateTime(std::string str) {
  // Brings all separators down to one, so "2024-05-06 07:08:09" splits into six parts. Slashes are
  // not replaced, so a text in the form `ToString` writes yields four parts and gives the current
  // time.
  std::ranges::replace(str, '-', ':');
  std::ranges::replace(str, ' ', ':');
  const std::vector<std::string> parts = Split(str, ':');
  DateFields fields{};
  if (parts.size() != fields.size()) return LocalNow();
  try {
    std::ranges::transform(parts, fields.begin(), ParseAs<int>);
    return ToDateTime(fields);
  } catch (const std::logic_error& error) {
    // `std::out_of_range` and `std::invalid_argument` are both logic errors, so an impossible date
    // lands here too.
    LogInfo(fmt::format("非法时间格式{}", error.what()));
    return LocalNow();
  }
}

DateTime ToDateTime(const DateFields& array) {
  constexpr DateFields kLeast{1, 1, 1, 0, 0, 0};
  constexpr DateFields kMost{9999, 12, 31, 23, 59, 59};
  const auto [y, m, d, hour, minute, second] = array;
  const year_month_day date = year(y) / m / d;
  // Each field is checked against its own limits, because adding 25 hours would otherwise roll
  // silently into the next day. `ok()` then rejects days the month lacks, such as 31 April.
  if (!std::ranges::equal(kLeast, array, std::less_equal()) || !std::ranges::equal(array, kMost, std::less_equal()) ||
      !date.ok()) {
    throw std::out_of_range(ToString(array) + " does not exist");
  }
  return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

DateFields ToArray(DateTime dateTime) {
  RequireKnownYear(time_point_cast<milliseconds>(dateTime));
  // Floor, unlike a cast, also finds the midnight before a time earlier than 1970, which keeps
  // `second` from going negative.
  const local_days midnight = floor<days>(dateTime);
  const year_month_day date(midnight);
  const auto second = static_cast<int>(floor<seconds>(dateTime - midnight).count());
  // 3725 seconds into the day give 1, 2 and 5.
  return {int{date.year()},
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          second / 3600,
          second / 60 % 60,
          second % 60};
}

std::string ToString(const DateFields& data) {
  // Fields are not padded: "2024/5/6 7:8:9".
  return fmt::format("{0}/{1}/{2} {3}:{4}:{5}", data[0], data[1], data[2], data[3], data[4], data[5]);
}

std::string TimeToString(int v) {
  const std::string minutes = std::to_string(v / 60);
  const std::string seconds = std::to_string(v % 60);
  // Minutes are not carried into hours: 75 gives "01:15" and 3725 gives "62:05".
  return (v < 600 ? "0" + minutes : minutes) + ":" + (v % 60 <= 9 ? "0" + seconds : seconds);
}

}  // namespace dravok::MathG
