#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "framework/messages/msg_data.h"

namespace dravok {

// An operation of a receiver, which takes the payload or nothing: `{this, &PopUI::OnNewItem}`. It ends with its
// receiver. Two handlers of the same receiver and operation are equal.
class MsgHandler {
 public:
  template <class Receiver, class Operation>
  MsgHandler(Receiver* receiver, Operation operation)
      : receiver_(receiver),
        address_(receiver),
        operation_(reinterpret_cast<const char*>(&operation), sizeof operation),
        call_([receiver, operation]([[maybe_unused]] const MsgData& msg) {
          if constexpr (std::is_invocable_v<Operation, Receiver*>) {
            std::invoke(operation, receiver);
          } else {
            std::invoke(operation, receiver, msg);
          }
        }) {
    static_assert(std::is_member_function_pointer_v<Operation>);
  }

  bool Alive() const { return receiver_.Alive(); }
  void operator()(const MsgData& msg) const {
    if (Alive()) call_(msg);
  }
  bool operator==(const MsgHandler& other) const {
    return receiver_.Is(other.address_) && other.receiver_.Is(address_) && operation_ == other.operation_;
  }

 private:
  Owner receiver_;
  const Object* address_;
  // The bytes of the member pointer, which compare whatever its type.
  std::string operation_;
  std::function<void(const MsgData&)> call_;
};

}  // namespace dravok
