#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace dravok {

enum class eInfoType { normal, error, good, bigError };

// A message's payload. Payloads are reused: a receiver reads one during its call and does not keep it.
struct MsgData {
  eInfoType type = eInfoType::normal;
  int arg1 = 0;
  int arg2 = 0;
  int arg3 = 0;
  bool boolArg = false;
  bool boolArg2 = false;
  std::string msg1;
  std::string msg2;
  float float1 = 0;
  float float2 = 0;
  std::any data;
  Vec3 vec3{0, 0, 0};

  // The payload that has waited longest, or a new one.
  static std::unique_ptr<MsgData> Obtain();
  // Clears the integers, the truth values, `msg1` and `data`; the other fields keep their last values.
  static void Release(std::unique_ptr<MsgData> payload);
};

}  // namespace dravok
