#include "framework/messages/msg_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dravok {

Sequence MsgManager::Init(Handle<Component> host) {
  m_table.clear();
  for (const auto& [name, handler] : standing_) AddObserver(name, handler);
  return Manager::Init(host);
}

void MsgManager::AddObserver(Name msgType, const MsgHandler& handler) {
  std::vector<MsgHandler>& handlers = m_table[std::string(msgType)];
  std::erase_if(handlers, [](const MsgHandler& old) { return !old.Alive(); });
  if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(handler);
}

void MsgManager::AddStandingObserver(Name msgType, const MsgHandler& handler) {
  std::erase_if(standing_, [](const auto& old) { return !old.second.Alive(); });
  standing_.emplace_back(msgType, handler);
  AddObserver(msgType, handler);
}

void MsgManager::RemoveObserver(Name msgType, const MsgHandler& handler) {
  std::erase_if(standing_, [&](const auto& old) { return old.first == msgType && old.second == handler; });
  std::vector<MsgHandler>& handlers = m_table[std::string(msgType)];
  const auto found = std::ranges::find(handlers, handler);
  if (found == handlers.end()) return;
  std::swap(*found, handlers.back());
  handlers.pop_back();
}

void MsgManager::SendMessage(Name msgType, std::unique_ptr<MsgData> msg) {
  if (msgType.empty()) return LogError("A notification name is required");
  if (!msg) msg = MsgData::Obtain();
  if (const auto found = m_table.find(msgType); found != m_table.end()) {
    // A copy, since a handler may change the list.
    for (const MsgHandler& handler : std::vector(found->second)) RunGuarded([&] { handler(*msg); });
  }
  MsgData::Release(std::move(msg));
}

void MsgManager::SendMessage(Name msgType, MsgData fields) {
  std::unique_ptr<MsgData> msg = MsgData::Obtain();
  *msg = std::move(fields);
  SendMessage(msgType, std::move(msg));
}

}  // namespace dravok
