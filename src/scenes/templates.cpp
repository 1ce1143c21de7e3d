/*
 * Collects the registration of templates in one call. The two menu items and the loading dialogue
 * are registered here directly, and each other area brings its own function.
 */
#include "scenes/templates.h"

#include "engine/app/resources.h"
#include "scenes/board/unit_bodies.h"
#include "scenes/conversations/conversations.h"
#include "scenes/game_menu/loading_dialogue.h"
#include "scenes/menu/achievements_screen.h"
#include "scenes/menu/timeline_screen.h"
#include "scenes/puzzles/puzzles.h"
#include "scenes/spare/spare_screens.h"
#include "scenes/story/stage.h"
#include "scenes/system/system_templates.h"

namespace dravok {

// Call this before anything is made by one of these paths. A new template belongs in its area's
// function, and a new area's function has to be called from here.
void RegisterTemplates() {
  RegisterSystemTemplates();

  // Menus
  resources::RegisterTemplate("Item/AchieveItem", BuildAchieveItem);
  resources::RegisterTemplate("Item/TimeLine", BuildTimeLineConnector);
  resources::RegisterTemplate("System/UI/LoadUI", BuildLoadingDialogue);

  // Board
  RegisterBoardTemplates();

  // Puzzles
  RegisterPuzzleTemplates();

  // Story
  RegisterStageTemplates();

  // Conversations
  RegisterChatTemplates();
  RegisterMailTemplates();

  // The screens that the story never opens
  RegisterLetterPuzzleTemplates();
  RegisterConditionTemplates();
  RegisterPlugTemplates();
  RegisterSpareCardTemplates();
  RegisterLayerTemplates();
}

}  // namespace dravok
