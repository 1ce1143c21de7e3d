/*
 * Builds the window in which two reasons are joined into a conclusion. Entries 0 and 1 of
 * inferSignItems are the reasons and entry 2 is the conclusion. The reasons share one canvas group
 * and the conclusion has an overlay of its own, so either side can be faded as a whole, while the
 * confirm row stays outside both.
 */
#include "board/windows/infer/infer_item_ui.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kSlotSize{720, 120};

InferSignItem AddReasonSlot(Node& area, int index) {
  const std::string name = index == 0 ? "条件一" : "条件二";
  InferSignItem slot{.TriggerScorllValue = kSlotSize.y};
  slot.m_img = AddShape(area, "Reason", At({0, InferItemUI::kRestY[index]}, kSlotSize), theme::kPaper, theme::kRadius);
  Node& paper = slot.m_img->node().SetMask(true);
  AddShape(paper, "Stripe", At(anchor::kLeft, {0, 0}, {10, kSlotSize.y}), theme::kThread, 2);
  // The wheel carries two faces, one slot height apart. At rest the mask shows the blank note, and
  // the text waits 120 lower, out of sight. Moving the wheel up by 120, the distance stored in
  // TriggerScorllValue, brings the text into the slot.
  slot.ScorllObj = AddBox(paper, "Wheel", At({0, 0}, kSlotSize));
  AddText(*slot.ScorllObj, "Blank", Whole(), theme::kBody.In(theme::kPencil), name + "：尚未连接");
  slot.InferContentText =
      AddText(*slot.ScorllObj, "Text", At({0, -kSlotSize.y}, kSlotSize), theme::kTitle.In(theme::kInk));
  return slot;
}

}  // namespace

ItemUIBase& BuildInferenceWindow(Node& layer) {
  auto& window = AddWindow(layer, "InferenceWindow").Add<InferItemUI>();
  Node& frame = BuildWindowFrame(window, "infer", "Infer", {1040, 760});
  window.colors = {theme::kAccent, theme::kThread, theme::kPaper};

  // A box without size, so its children count from its centre: the plus at -90 stands at 110 - 90
  // = 20 in the frame.
  Node& reasons = AddBox(frame, "Reasons", At({0, 110}, {0, 0}));
  window.ReasonCavanvas = reasons.Add<CanvasGroup>();
  AddText(reasons, "Plus", At({0, -90}, {100, 90}), theme::kHeading.In(theme::kDim).Sized(56), "＋");
  for (int index = 0; index < 2; ++index) window.inferSignItems[index] = AddReasonSlot(reasons, index);

  window.ResultCavan = AddOverlay(frame, "Result");
  // The conclusion does not scroll, so its wheel is left unset.
  InferSignItem& result = window.inferSignItems[2];
  result.m_img =
      AddShape(window.ResultCavan->node(), "Conclusion", At({0, 5}, {800, 140}), theme::kAccent, theme::kRadius);
  result.InferContentText = AddText(result.m_img->node(), "Text", Whole(), theme::kTitle.In(theme::kInk));
  // Starts fully transparent, so the caption is in place but unseen until its alpha is raised.
  result.SuccessText = AddText(result.m_img->node(), "Caption", At({0, 125}, {400, 56}),
                               theme::kStrong.In(theme::kFound.WithAlpha(0)), "推理成立");

  auto& confirm = AddBox(frame, "Confirm", At(anchor::kBottom, {0, 48}, {920, 84})).Add<InferLoadItem>();
  confirm.LoadingText =
      AddText(confirm.node(), "Status", Whole({0, 0, 260, 0}), theme::kDocument, "# 开始推导", anchor::kLeft);
  confirm.YesBtn = AddButton(confirm.node(), "Infer", At(anchor::kRight, {0, 0}, {230, 84}), "# 推导", Look::kPrimary);
  window.inferLoadItem = confirm;
  return window;
}

}  // namespace dravok
