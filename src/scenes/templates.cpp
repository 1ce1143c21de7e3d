#include "scenes/templates.h"

#include "engine/app/resources.h"

namespace dravok {

void RegisterTemplates() {
  // System

  // Board

  // Puzzles

  // Story

  // Conversations
}

}  // namespace dravok
