/*
 * Keeps a shared list of handlers for each message name and calls them synchronously. A send marks
 * its list as in use, and a change made meanwhile goes to a copy, so handlers may add or remove
 * observers while they are being called. Standing observers are also kept apart from the table,
 * which lets Init restore them after clearing it.
 */
#include "framework/messages/msg_manager.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/log.h"

namespace dravok {

Sequence MsgManager::Init(Handle<Component> host) {
  m_table.clear();
  for (const auto& [name, handler] : standing_) AddObserver(name, handler);
  return Manager::Init(host);
}

MsgManager::Handlers& MsgManager::ToChange(Name msgType) {
  std::shared_ptr<Handlers>& list = m_table[std::string(msgType)];
  if (!list) {
    list = std::make_shared<Handlers>();
  } else if (m_invoking.contains(list)) {
    // The table now points to the copy, while the delivery keeps the old list through its own
    // shared pointer.
    list = std::make_shared<Handlers>(*list);
  }
  return *list;
}

void MsgManager::AddObserver(Name msgType, const MsgHandler& handler) {
  // One that is there already changes nothing, not even which list a delivery under way leaves to its copy.
  const auto listed = m_table.find(msgType);
  if (listed != m_table.end() && std::ranges::find(*listed->second, handler) != listed->second->end()) return;
  ToChange(msgType).push_back(handler);
}

void MsgManager::AddStandingObserver(Name msgType, const MsgHandler& handler) {
  std::erase_if(standing_, [](const auto& old) { return !old.second.Alive(); });
  standing_.emplace_back(msgType, handler);
  AddObserver(msgType, handler);
}

void MsgManager::RemoveObserver(Name msgType, const MsgHandler& handler) {
  std::erase_if(standing_, [&](const auto& old) { return old.first == msgType && old.second == handler; });
  const auto listed = m_table.find(msgType);
  // Checked before ToChange, which would otherwise create an empty list or copy one for nothing.
  if (listed == m_table.end() || std::ranges::find(*listed->second, handler) == listed->second->end()) return;
  Handlers& handlers = ToChange(msgType);
  // Searched again, because ToChange may have put a copy in place of the list searched above.
  const auto found = std::ranges::find(handlers, handler);
  std::swap(*found, handlers.back());
  handlers.pop_back();
}

void MsgManager::SendMessage(Name msgType, std::unique_ptr<MsgData> msg) {
  if (msgType.empty()) return LogError("A notification name is required");
  const auto found = m_table.find(msgType);
  if (found == m_table.end()) return;
  // Held, so that the list outlives a copy that replaces it in the table.
  const std::shared_ptr<const Handlers> invoking = found->second;
  m_invoking.insert(invoking);
  const MsgData absent;
  const MsgData& payload = msg ? *msg : absent;
  for (std::size_t i = 0; i < invoking->size(); ++i) {
    // Copied, since after a nested send of the same name this list can change in place, and a
    // reallocation would destroy the handler during its own call.
    const MsgHandler handler = (*invoking)[i];
    if (!RunGuarded([&] { handler(payload); })) return;
  }
  m_invoking.erase(invoking);
  if (msg) MsgData::Release(std::move(msg));
}

}  // namespace dravok
