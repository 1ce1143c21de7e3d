#include "scenes/templates.h"

#include "engine/app/resources.h"
#include "scenes/story/stage.h"
#include "scenes/system/system_templates.h"

namespace dravok {

void RegisterTemplates() {
  RegisterSystemTemplates();

  // Board

  // Puzzles

  // Story
  RegisterStageTemplates();

  // Conversations
}

}  // namespace dravok
