#pragma once

#include <map>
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

  void SendMessage(Name msgType, std::unique_ptr<MsgData> msg);
  // With a payload of these fields: `SendMessage(MSGInfo::EVENTPROGRESS, {.arg1 = 10})`.
  void SendMessage(Name msgType, MsgData fields = {});

 private:
  using Handlers = std::vector<MsgHandler>;

  // A list that is being sent to is left to that delivery, and a copy takes its place.
  Handlers& ToChange(Name msgType);

  std::map<std::string, std::shared_ptr<Handlers>, std::less<>> m_table;
  // The lists being sent to, each once: a send of a name nested in a send of the same name ends by taking its list
  // out, and the outer send then sees the changes made in place after it.
  std::set<const Handlers*> m_invoking;
  std::vector<std::pair<std::string, MsgHandler>> standing_;
};

}  // namespace dravok
