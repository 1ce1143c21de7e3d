/*
 * Steps a line through its wordings, keeping the text, the size of its back image and the
 * manager's record in agreement. Init shows the first wording; each tap then goes through
 * SwitchBlock.
 */
#include "conversations/letter_puzzle/switch_letter_item.h"

#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {

void SwitchLetterItem::Init(int id, Handle<LetterItem> block) {
  ID = id;
  letterItem = block;
  switchLetterCfg = LetterManager::Instance()->LoadSwitchLetterItem(id);
  maxswitch = static_cast<int>(switchLetterCfg->Contents.size());
  block->button->on_click.Add(this, [this] { SwitchBlock(); });
  HandlContent(switchLetterCfg->Contents.front());
}

void SwitchLetterItem::SwitchBlock() {
  // Wraps round: three wordings go 0, 1, 2, 0.
  switchindex = (switchindex + 1) % maxswitch;
  // Stored before the message, so that a task check set off by it reads the wording now shown.
  LetterManager::Instance()->AlterSwitchLeterData(ID, switchindex);
  HandlContent(switchLetterCfg->Contents[switchindex]);
  MsgManager::Instance()->SendMessage(MSGInfo::TASKCOMPLETE);
}

void SwitchLetterItem::HandlContent(const std::string& text) {
  // The back image is measured for the six spaces, not for the "0".
  const std::string shown = text == "0" ? std::string(6, ' ') : text;
  letterItem->Contentex->SetText(shown);
  letterItem->LoadBackImgLength(shown);
}

}  // namespace dravok
