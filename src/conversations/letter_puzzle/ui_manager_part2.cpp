/*
 * Created hands over to the host, which must exist by then; Init passes the three screen handles
 * on as they stand, so they have to be set before it is called.
 */
#include "conversations/letter_puzzle/ui_manager_part2.h"

#include "conversations/letter_puzzle/emo_state_ui.h"
#include "conversations/letter_puzzle/letter_ui.h"
#include "conversations/letter_puzzle/menu_ui.h"
#include "framework/screens/ui_manager.h"
#include "shell/host/game_base.h"

namespace dravok {

void UIManagerPart2::Created() { GameBase::Instance()->InitPart2Data(); }

void UIManagerPart2::Init() {
  UIManager& screens = *UIManager::Instance();
  screens.OpenUINoInstance(LetterUI::kName, letterui);
  screens.OpenUINoInstance(EmoStateUI::kName, emoStateUI);
  screens.OpenUINoInstance(MenuUI::kName, menuUI);
}

}  // namespace dravok
