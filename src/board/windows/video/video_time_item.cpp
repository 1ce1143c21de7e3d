/*
 * Turns a click on a time into a new bar position, new marker places and a closed tip. Show
 * changes the bar alone, so resetting it does not move the markers.
 */
#include "board/windows/video/video_time_item.h"

#include "board/windows/video/video_item_ui.h"
#include "board/windows/video/video_manager.h"

namespace dravok {
namespace {

constexpr float provals[] = {50, 150, 250};

}  // namespace

void VideoTimeItem::Created() {
  for (int i = 0; i < std::ssize(btns); ++i) btns[i]->on_click.Add(this, [this, i] { OnClickBtn(i); });
  DoProgresssNoAm(1);
}

void VideoTimeItem::SetTimeText(const std::array<std::string, 3>& times) {
  for (int i = 0; i < std::ssize(texts); ++i) texts[i]->SetText(times[i]);
  // Matches the middle time, on which the bar opens.
  totaltext->SetText("[" + times[1] + "/24:00]");
}

void VideoTimeItem::OnClickBtn(int index) {
  DoProgresss(index);
  videomanager->OnTimeChange(index);
  videomanager->videoItemUI->CloseVideTip(nullptr);
}

void VideoTimeItem::Show(int index, float seconds) {
  for (int i = 0; i < std::ssize(texts); ++i) tween::Scale(texts[i]->node(), i == index ? 0.7f : 0.5f, seconds / 2);
  tween::MoveLocalX(signImg, btns[index]->node().LocalPosition().x, seconds);
  tween::Size(progressrt, {provals[index], 5}, seconds);
  // The time is read back from the label, so it is whatever SetTimeText last put there.
  totaltext->SetText("[" + texts[index]->GetText() + "/24:00]");
}

}  // namespace dravok
