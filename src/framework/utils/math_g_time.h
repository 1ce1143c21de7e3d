#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

// Dates and times. Nothing here shifts between time zones.
namespace dravok::MathG {

// What a clock on the wall shows, in the years 1 to 9999. A time outside them throws std::out_of_range.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;
// Year, month, day, hour, minute and second.
using DateFields = std::array<int, 6>;

// A time stamp is milliseconds since 1970 began.
DateTime ConvertLongToDateTime(std::int64_t timeStamp);
std::int64_t ConvertDateTimeToLong(DateTime time);

// Reads "2024-2-29 13:05:09". Beware: any other text gives the current local time.
DateTime ToDateTime(std::string str);
// Throws std::out_of_range for a date or time that does not exist.
DateTime ToDateTime(const DateFields& array);
DateFields ToArray(DateTime dateTime);
// "2024/2/29 13:5:9"
std::string ToString(const DateFields& data);

// Seconds as "01:05".
std::string TimeToString(int v);

}  // namespace dravok::MathG
