/*
 * Tests two linked labels against the known pairs of an inference card and turns a right pair into
 * a new label. OnOpen leaves the labels in m_labelitems, and InitData then starts to copy the
 * first two into reasonids. The confirm button sends these through DoCheck and DoCheakResult to
 * the success or the failure animation. A success is kept in successID until OnClose, which has
 * the board merge the labels and resets the slots for the next opening.
 */
#include "board/windows/infer/infer_item_ui.h"

#include <algorithm>

#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "board/windows/infer/inferences.h"
#include "board/windows/shake.h"
#include "engine/time/timed_work.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/tool_ex.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr float kMeetingY = -105;

}  // namespace

// The tweens are chained by their delays: shrink until 0.3 s, roll until 0.6 s, grow back until
// 0.9 s.
void InferSignItem::ToScorll() const {
  tween::Scale(ScorllObj, {0.9f, 0.9f, 1}, 0.3f);
  tween::MoveLocalY(ScorllObj, TriggerScorllValue, 0.3f).SetDelay(0.3f);
  tween::Scale(ScorllObj, 1, 0.3f).SetDelay(0.6f);
}

void InferSignItem::Recycle() const {
  // A scroll still on its way would otherwise arrive after the reset; ended, it may have stopped shrunk.
  EndTimedWork(m_img->node());
  if (ScorllObj) ScorllObj->SetScale(1).SetLocalPosition(Vec2(0, 0));
}

void InferLoadItem::Say(const std::string& status) { tween::Type(LoadingText, status, 0.3f); }

void InferLoadItem::Shake() { ShakeNode(node(), 0); }

Sequence InferLoadItem::LoadingIE() {
  for (int dots = 0;; dots = (dots + 1) % 3) {
    LoadingText->SetText("# 嗯... 如果这样的话" + std::string(dots + 1, '.'));
    co_await Seconds{0.8f};
  }
}

void InferItemUI::Created() {
  ItemUIBase::Created();
  inferLoadItem->YesBtn->on_click.Add(this, [this] { DoCheck(); });
}

void InferItemUI::InitData(int id, Handle<ClueItem> item) {
  ItemUIBase::InitData(id, item);
  card_id_ = item->ID;
  StartSequence(CreatReasonIE());
}

// The second id is filled 0.3 s after the first, and with one linked label it stays 0; DoCheck
// then answers that a reason is lacking.
Sequence InferItemUI::CreatReasonIE() {
  for (int i = 0; i < 2 && i < std::ssize(m_labelitems); ++i) {
    SetReasonItem(i, m_labelitems[i]->content);
    reasonids[i] = m_labelitems[i]->ID;
    co_await Seconds{0.3f};
  }
}

void InferItemUI::SetReasonItem(int index, const std::string& content) {
  inferSignItems[index].InferContentText->SetText(content);
  inferSignItems[index].ToScorll();
}

void InferItemUI::DoCheck() {
  if (reasonids[0] == 0 || reasonids[1] == 0) return ErrorForlack();
  const auto set = std::ranges::find(kInferenceCards, card_id_);
  // The set number counts from 1: card 301 is second in kInferenceCards, so it gives 2. A card
  // outside the list gets no answer.
  if (set != kInferenceCards.end()) DoCheakResult(static_cast<int>(set - kInferenceCards.begin()) + 1);
}

void InferItemUI::DoCheakResult(int eventarg) {
  // Card 616 with reasons 621 and 628 matches that card's eighth pair, so the index is 2 * 8 - 1 =
  // 15 and the conclusion 629. The index and eventarg only go to the log.
  const std::optional<FoundInference> found = FindInference(kInferences, card_id_, reasonids[0], reasonids[1]);
  if (!found) return ErrorResult();
  DebugEX::Log("成功推理", found->index, eventarg);
  if (card_id_ == kInferenceCards.back()) DebugEX::Log("  成功推理的 Lab是  Index = ", found->index);
  DoSuccessResult(*found->inference);
}

void InferItemUI::DoSuccessResult(const Inference& inference) {
  // Reasons 632 and 625 on card 616 give 633, replace the cards by 617 and set the story to 604,
  // 3.
  successID = inference.conclusion;
  tween::Fade(inferSignItems[2].SuccessText, 1, 0.2f);
  StartSequence(SoSuccessAnimal(inference.text));
  if (inference.last_card != 0) {
    UnitItemManager& board = *UnitItemManager::Instance();
    board.DestroyAllClueItem();
    board.GiveClue(inference.last_card);
    // This card is gone, so a game that is saved before the window closes could never draw the conclusion again. It is
    // seen only when the window closes, where its reasons meet.
    const Vec3 between = (m_labelitems[0]->node().LocalPosition() + m_labelitems[1]->node().LocalPosition()) * 0.5f;
    board.GiveLabelHeld(successID, between);
  }
  if (inference.main_step != 0) GameManager::Instance()->SetStep(inference.main_step, inference.step);
}

void InferItemUI::ErrorForlack() {
  inferLoadItem->Say("# 缺少条件 无法推断");
  inferLoadItem->Shake();
}

void InferItemUI::ErrorResult() {
  StartSequence(SoFailAnimal());
  inferLoadItem->Say("# 不...不是这样");
}

void InferItemUI::BringReasonsTogether() {
  for (int i = 0; i < 2; ++i) tween::MoveLocalY(inferSignItems[i].m_img->node(), kMeetingY, 0.35f);
}

// The text is taken by value because the sequence runs on after DoSuccessResult returns; a
// reference would point to a string that is gone.
Sequence InferItemUI::SoSuccessAnimal(std::string content) {
  DebugEX::Log("成功动画播放了");
  BringReasonsTogether();
  co_await Seconds{0.35f};
  inferSignItems[1].m_img->SetColor(colors[0]);
  tween::Fade(ReasonCavanvas, 0, 0.4f);
  co_await Seconds{0.4f};
  inferSignItems[1].m_img->SetColor(colors[2]);
  CreateResult(content);
  inferLoadItem->Say("# 一定是这样！...");
}

// The way back starts at 0.3 + 0.1 = 0.4 s, after the 0.35 s move together has ended, so the two
// moves do not compete for the same height.
Sequence InferItemUI::SoFailAnimal() {
  BringReasonsTogether();
  co_await Seconds{0.3f};
  for (int i = 0; i < 2; ++i) inferSignItems[i].m_img->SetColor(colors[1]);
  inferLoadItem->Shake();
  co_await Seconds{0.1f};
  for (int i = 0; i < 2; ++i) tween::MoveLocalY(inferSignItems[i].m_img->node(), kRestY[i], 0.2f);
  co_await Seconds{0.1f};
  for (int i = 0; i < 2; ++i) tween::Tint(inferSignItems[i].m_img, colors[2], 0.2f);
}

void InferItemUI::CreateResult(const std::string& content) {
  SetResultItem(content);
  tween::ShowAndFade(ResultCavan, 0.5f);
}

void InferItemUI::OnClose() {
  // A reason still being filled in would come after the reset below, into the next opening.
  StopSequences();
  if (successID != 0) {
    DebugEX::Log("Onclose执行");
    // A conclusion needs both reasons, so entries 0 and 1 of the list exist here. The exchange
    // leaves 0 behind, or the next closing would make this label again.
    UnitItemManager::Instance()->CreatLabelItemHaveAm(std::exchange(successID, 0), m_labelitems[0], m_labelitems[1]);
  }
  Recycle();
}

void InferItemUI::Recycle() {
  reasonids = {};
  for (const InferSignItem& slot : inferSignItems) slot.Recycle();
  for (int i = 0; i < 2; ++i) {
    inferSignItems[i].m_img->node().SetLocalPosition(Vec2(0, kRestY[i]));
    inferSignItems[i].m_img->SetColor(colors[2]);
  }
  EndTimedWork(ReasonCavanvas->node());
  ReasonCavanvas->SetAlpha(1);
  ResultCavan->SetAlpha(0);
  ResultCavan->node().SetActive(false);
  inferLoadItem->LoadingText->SetText("# 开始推导");
}

}  // namespace dravok
