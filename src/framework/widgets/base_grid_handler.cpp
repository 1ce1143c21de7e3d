/*
 * Adds an entry to the node's EventTrigger on first use; removing listeners empties only its
 * callback, so the entry serves again.
 */
#include "framework/widgets/base_grid_handler.h"

#include "framework/utils/game_object_utils.h"

namespace dravok {

void BaseGridHandler::AddTriggersListener(EventTriggerType eventID, std::function<void(const PointerEvent&)> action) {
  auto& entry = Entry[eventID];
  if (!entry) entry = GameObjectUtils::GetOrAddComponent<EventTrigger>(node()).AddEntry(eventID);
  entry->callback.Add(this, std::move(action));
}

void BaseGridHandler::RemoveTriggersListener(EventTriggerType eventID) {
  if (Entry.contains(eventID)) Entry.at(eventID)->callback.Clear();
}

void BaseGridHandler::Clear() {
  // An entry kept here would be reused although the trigger had dropped it.
  Entry.clear();
  if (const Handle<EventTrigger> trigger = node().Get<EventTrigger>()) trigger->triggers.clear();
}

}  // namespace dravok
