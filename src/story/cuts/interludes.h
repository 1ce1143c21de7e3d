#pragma once

#include <map>

#include "story/events/event_steps.h"
#include "story/script/lines.h"

namespace dravok {

// A stretch of narration, and how the story goes on from it.
struct Interlude {
  const script::Lines& lines;
  events::Steps end;
};

// By id.
const std::map<int, Interlude>& Interludes();

// What follows each dialogue, by the dialogue's id.
const std::map<int, events::Steps>& DialogueEnds();

}  // namespace dravok
