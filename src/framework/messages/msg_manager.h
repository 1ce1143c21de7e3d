#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/manager.h"
#include "framework/messages/msg_handler.h"
#include "framework/messages/msg_info.h"

namespace dravok {

// The message bus, for parts of the game that do not know each other. Delivery is at once, to the handlers that were
// registered when the message was sent, save for what a nested send of the same name lets through.
class MsgManager : public Manager<MsgManager> {
 public:
  using Name = std::string_view;

  // Empties the table, and then registers the standing observers again.
  Sequence Init(Handle<Component> host) override;

  void AddObserver(Name msgType, const MsgHandler& handler);
  // For the scene's own observers, which come to life a few frames before the host runs `Init`.
  void AddStandingObserver(Name msgType, const MsgHandler& handler);
  // The last handler of the list takes the removed one's place.
  void RemoveObserver(Name msgType, const MsgHandler& handler);

  // Hands `msg` to every handler of the name, in order, and then back to the payloads' queue. A handler that fails
  // ends the delivery, and the payload is dropped, as it is when nobody has registered the name.
  void SendMessage(Name msgType, std::unique_ptr<MsgData> msg);
  // Each of these takes a payload from the queue and sets the fields that it names; the others keep what the
  // payload's last use left in them.
  void SendMessage(Name msgType) { SendFields<>(msgType); }
  template <std::same_as<bool> Bool>
  void SendMessage(Name msgType, Bool boolean, int arg1) {
    SendFields<&MsgData::boolArg, &MsgData::arg1>(msgType, boolean, arg1);
  }
  void SendMessage(Name msgType, int arg, eInfoType type) {
    SendFields<&MsgData::arg1, &MsgData::type>(msgType, arg, type);
  }
  void SendMessage(Name msgType, int arg, std::any obj, eInfoType type) {
    SendFields<&MsgData::arg1, &MsgData::data, &MsgData::type>(msgType, arg, std::move(obj), type);
  }
  void SendMessage(Name msgType, int arg, int arg2, eInfoType type) {
    SendFields<&MsgData::arg1, &MsgData::arg2, &MsgData::type>(msgType, arg, arg2, type);
  }
  void SendMessage(Name msgType, int arg, int arg2, std::string arg3, eInfoType type) {
    SendFields<&MsgData::arg1, &MsgData::arg2, &MsgData::msg1, &MsgData::type>(msgType, arg, arg2, std::move(arg3),
                                                                               type);
  }
  void SendMessage(Name msgType, int arg, int arg2, int arg3, eInfoType type) {
    SendFields<&MsgData::arg1, &MsgData::arg2, &MsgData::arg3, &MsgData::type>(msgType, arg, arg2, arg3, type);
  }
  template <std::same_as<bool> Bool>
  void SendMessage(Name msgType, Bool boolean, Vec3 vec3, eInfoType type) {
    SendFields<&MsgData::boolArg, &MsgData::vec3, &MsgData::type>(msgType, boolean, vec3, type);
  }
  template <std::same_as<bool> Bool>
  void SendMessage(Name msgType, Bool arg, eInfoType type) {
    SendFields<&MsgData::boolArg, &MsgData::type>(msgType, arg, type);
  }
  void SendMessage(Name msgType, std::string arg, eInfoType type) {
    SendFields<&MsgData::msg1, &MsgData::type>(msgType, std::move(arg), type);
  }
  void SendMessage(Name msgType, const char* arg, eInfoType type) { SendMessage(msgType, std::string(arg), type); }
  void SendMessage(Name msgType, std::string msg1, std::any data, eInfoType type) {
    SendFields<&MsgData::msg1, &MsgData::data, &MsgData::type>(msgType, std::move(msg1), std::move(data), type);
  }
  void SendMessage(Name msgType, std::any data, eInfoType type) {
    SendFields<&MsgData::data, &MsgData::type>(msgType, std::move(data), type);
  }
  void SendMessage(Name msgType, float float1, eInfoType type) {
    SendFields<&MsgData::float1, &MsgData::type>(msgType, float1, type);
  }
  void SendMessage(Name msgType, int arg1, float float1, eInfoType type) {
    SendFields<&MsgData::arg1, &MsgData::float1, &MsgData::type>(msgType, arg1, float1, type);
  }

 private:
  using Handlers = std::vector<MsgHandler>;

  // Sends a payload from the queue with `Fields` set to `values`, in order.
  template <auto... Fields, class... Values>
  void SendFields(Name msgType, Values&&... values) {
    std::unique_ptr<MsgData> msg = MsgData::Obtain();
    ((msg.get()->*Fields = std::forward<Values>(values)), ...);
    SendMessage(msgType, std::move(msg));
  }

  // A list that is being sent to is left to that delivery, and a copy takes its place.
  Handlers& ToChange(Name msgType);

  std::map<std::string, std::shared_ptr<Handlers>, std::less<>> m_table;
  // The lists being sent to, each once: a send of a name nested in a send of the same name ends by taking its list
  // out, and the outer send then sees the changes made in place after it. A delivery that a handler ended leaves its
  // list here, so that later changes go to copies.
  std::set<std::shared_ptr<const Handlers>> m_invoking;
  std::vector<std::pair<std::string, MsgHandler>> standing_;
};

}  // namespace dravok
