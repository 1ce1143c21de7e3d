#pragma once

#include <map>

#include "story/events/event_steps.h"
#include "story/script/lines.h"

namespace dravok {

// A stretch of narration, and how the story goes on from it.
struct Narration {
  const script::Lines& lines;
  events::Steps end;
};

// By id.
const std::map<int, Narration>& Interludes();

// What follows each dialogue, by the dialogue's id.
const std::map<int, events::Steps>& DialogueEnds();

}  // namespace dravok
