/*
 * Passes the pointer events that reach a node on to listeners, sorted by kind. Each handler
 * override names its kind and calls the private Fire, which runs the signal of every entry of that
 * kind in list order. Users add an entry, then add listeners to its callback.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace dravok {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

// Turns pointer events into signals. It takes every kind of event, so none climbs past its node.
class EventTrigger : public Component, public TapHandler, public PressHandler, public HoverHandler, public DragHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    Signal<const PointerEvent&> callback;
  };

  // Fire follows these pointers unchecked, so none may be null.
  std::vector<std::shared_ptr<Entry>> triggers;

  // Adds a new entry even if one of this type exists; both then fire.
  std::shared_ptr<Entry> AddEntry(EventTriggerType type) {
    return triggers.emplace_back(std::make_shared<Entry>(Entry{type}));
  }

  void PointerEntered(const PointerEvent& event) override { Fire(EventTriggerType::PointerEnter, event); }
  void PointerLeft(const PointerEvent& event) override { Fire(EventTriggerType::PointerExit, event); }
  void Pressed(const PointerEvent& event) override { Fire(EventTriggerType::PointerDown, event); }
  void Released(const PointerEvent& event) override { Fire(EventTriggerType::PointerUp, event); }
  void Tapped(const PointerEvent& event) override { Fire(EventTriggerType::PointerClick, event); }
  void DragBegan(const PointerEvent& event) override { Fire(EventTriggerType::BeginDrag, event); }
  void Dragged(const PointerEvent& event) override { Fire(EventTriggerType::Drag, event); }
  void DragEnded(const PointerEvent& event) override { Fire(EventTriggerType::EndDrag, event); }

 private:
  void Fire(EventTriggerType type, const PointerEvent& event) const {
    // A copy, since a listener may change the list.
    for (const auto& entry : std::vector(triggers)) {
      // The copied list shares its entries, so an entry removed by a listener still fires for this
      // event, and one added waits for the next.
      if (entry->eventID == type) entry->callback.Fire(event);
    }
  }
};

}  // namespace dravok
