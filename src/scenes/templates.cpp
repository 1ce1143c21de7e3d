#include "scenes/templates.h"

#include "engine/app/resources.h"
#include "scenes/board/unit_bodies.h"
#include "scenes/conversations/conversations.h"
#include "scenes/story/stage.h"
#include "scenes/system/system_templates.h"

namespace dravok {

void RegisterTemplates() {
  RegisterSystemTemplates();

  // Board
  RegisterBoardTemplates();

  // Puzzles

  // Story
  RegisterStageTemplates();

  // Conversations
  RegisterChatTemplates();
  RegisterMailTemplates();
}

}  // namespace dravok
