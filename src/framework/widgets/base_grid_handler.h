#pragma once

#include <map>
#include <memory>

#include "engine/input/event_trigger.h"

namespace dravok {

// The base of a grid's cell: it keeps one trigger entry for each kind of pointer event, and can pass an event on to
// what lies underneath.
class BaseGridHandler : public Component {
 public:
  // The listener ends with this handler.
  void AddTriggersListener(EventTriggerType eventID, std::function<void(const PointerEvent&)> action);
  void RemoveTriggersListener(EventTriggerType eventID);
  virtual void Clear();

  // Gives the event to everything under the pointer but the node that caught it: `PassEvent(e, &TapHandler::Tapped)`.
  template <class T>
  static void PassEvent(const PointerEvent& data, void (T::*function)(const PointerEvent&)) {
    for (const Handle<Node>& hit : PickAll(data.position)) {
      T* const handler = hit && hit != data.hit ? hit->Implementing<T>() : nullptr;
      if (handler) (handler->*function)(data);
    }
  }

 private:
  std::map<EventTriggerType, std::shared_ptr<EventTrigger::Entry>> Entry;
};

}  // namespace dravok
