#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "framework/utils/enum_name.h"
#include "framework/utils/type_name.h"

namespace dravok {

// The game's way of logging: any number of values, joined into one line. Each follows " >>>"; a list of texts,
// integers or decimals is written element by element with its indexes, and a list of anything else as one value. An
// enumeration is written by its name.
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
  // The lists that are written element by element.
  template <class T>
  static constexpr bool kListed = std::is_same_v<T, std::string> || std::is_same_v<T, int> || std::is_same_v<T, float>;

  template <class T>
  requires kListed<T>
  static void Append(std::string& line, const std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) line += fmt::format(" >>>[{}] {}", i, list[i]);
  }

  // Any other list is one value, written as its type.
  template <class T>
  static void Append(std::string& line, const std::vector<T>& list) {
    line += " >>>" + TypeName(typeid(list));
  }

  template <class T>
  static void Append(std::string& line, const T& value) {
    line += " >>>";
    if constexpr (std::is_enum_v<T>) {
      line += EnumName(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      line += value ? "True" : "False";
    } else if constexpr (!std::is_null_pointer_v<T>) {
      line += fmt::format("{}", value);
    }
  }
};

}  // namespace dravok
