#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"

namespace dravok {

// The game's way of logging: any number of values, joined into one line. Each follows " >>>"; a list of texts,
// integers or decimals is written element by element with its indexes.
class DebugEX {
 public:
  static void Log(const auto&... values) { LogInfo(GetLog(values...)); }
  static void LogError(const auto&... values) { dravok::LogError(GetLog(values...)); }
  static void LogWarrning(const auto&... values) { LogWarning(GetLog(values...)); }

  static std::string GetLog(const auto&... values) {
    std::string line;
    (Append(line, values), ...);
    return line;
  }

 private:
  template <class T>
  static void Append(std::string& line, const std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) line += fmt::format(" >>>[{}] {}", i, list[i]);
  }

  template <class T>
  static void Append(std::string& line, const T& value) {
    line += " >>>";
    if constexpr (std::is_enum_v<T>) {
      line += fmt::format("{}", static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      line += value ? "True" : "False";
    } else if constexpr (!std::is_null_pointer_v<T>) {
      line += fmt::format("{}", value);
    }
  }
};

}  // namespace dravok
