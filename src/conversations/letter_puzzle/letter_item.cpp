/*
 * Builds a line's block from its text and kind, and takes it apart again for the pool. Init sizes
 * the images, decides what catches the pointer and, unless the line is fixed, puts a behaviour
 * node between the block and its content. OnRecycle removes that node, so the block can come back
 * with another kind.
 */
#include "conversations/letter_puzzle/letter_item.h"

#include "board/common_data.h"
#include "conversations/letter_puzzle/letter_manager.h"
#include "conversations/letter_puzzle/line_drags.h"
#include "conversations/letter_puzzle/switch_letter_item.h"
#include "engine/text/utf8.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/tool_ex.h"

namespace dravok {
namespace {

constexpr float kCharacterWidth = 35;

// A dot is half as wide as a character.
float DotsDiscount(const std::string& text) { return kCharacterWidth / 2 * ToolEx::GetNumChara(text, '.'); }

Vec2 BlockSize(const std::string& text) {
  // For "ab.." this is 35 * 4 + 40 - 17.5 * 2 = 145.
  return {kCharacterWidth * utf8::Length(text) + 40 - DotsDiscount(text), LetterItem::kHeight};
}

}  // namespace

void LetterItem::Init(const std::string& text, int kind, int arg) {
  node().SetSize(BlockSize(text));
  for (const Handle<Image>& image : {BackImg, BackGround}) {
    image->node().SetSize(BlockSize(text));
    image->SetColor(colors.at(kind));
  }
  Contentex->SetText(text);
  BackImg->catches_pointer = true;
  Contentex->catches_pointer = kind != line_kind::kSwitch;
  button->SetInteractable(kind == line_kind::kSwitch);
  if (kind == line_kind::kFixed) return;

  behaviour_ = node().AddChild("Line").Stretch();
  item->SetParent(behaviour_);
  if (kind == line_kind::kExchange) {
    behaviour_->Add<DragUI>().letterItem = this;
  } else if (kind == line_kind::kSwitch) {
    behaviour_->Add<SwitchLetterItem>().Init(arg, this);
    // The number has to be registered here, because AlterSwitchLeterData ignores one that is not
    // present.
    LetterManager::Instance()->AddSwitchLeterData(arg, 0);
  } else {
    behaviour_->Add<JoinLetterItem>().Init(this);
  }
}

void LetterItem::LoadBackImgLength(const std::string& text) {
  DebugEX::Log("去除的长度是", DotsDiscount(text));
  tween::Size(BackImg->node(), BlockSize(text), 0.2f);
}

void LetterItem::OpenTriggerState() { tween::Scale(node(), bigv2, 0.2f); }
void LetterItem::CloseTriggerState() { tween::Scale(node(), normalv2, 0.2f); }

void LetterItem::Open() {
  tween::Fade(BackImg, 0.4f, 0.2f);
  tween::Fade(Contentex, 1, 0.4f);
}

void LetterItem::OnRecycle() {
  BackImg->SetColor(CommonData::FadeWhiteColor);
  Contentex->SetColor(CommonData::FadeWhiteColor);
  button->SetInteractable(false);
  // The content must move back to the block first, or it would be destroyed along with the
  // behaviour node. A fixed line has no such node, hence the test below.
  item->SetParent(node());
  if (behaviour_) std::exchange(behaviour_, {})->Destroy();
}

}  // namespace dravok
