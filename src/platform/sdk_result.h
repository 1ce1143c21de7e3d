#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dravok {

// Why a call to a platform service failed.
struct SdkError {
  std::optional<int> code;  // Absent when the failure is not the service's own, such as a lost connection.
  std::string message;
};

// What a service answers. `value` means nothing while `error` is set.
template <class T>
struct SdkResult {
  T value{};
  std::optional<SdkError> error{};
};

// Called once, on the main thread, either before the request returns or in a later frame.
template <class T>
using SdkReply = std::function<void(const SdkResult<T>&)>;

}  // namespace dravok
