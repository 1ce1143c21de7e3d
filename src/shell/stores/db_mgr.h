#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "framework/core/singleton.h"
#include "framework/debug/debug_ex.h"

namespace dravok {

// Notes usage events in the log. Nothing is sent anywhere.
class DBMgr : public Singleton<DBMgr> {
 public:
  // Beware: an event whose data is a text is dropped.
  template <class Data>
  static void TrackEvent(const std::string& name, const Data& /*data*/) {
    if constexpr (!std::is_convertible_v<Data, std::string>) DebugEX::Log("Event", "#" + name);
  }

  static void AddEvent(const std::string& name) { DebugEX::Log("UserAdd", nlohmann::json{{"#" + name, 1}}.dump()); }
};

}  // namespace dravok
