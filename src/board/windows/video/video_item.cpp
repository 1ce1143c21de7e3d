/*
 * Moves one marker of a still between its positions, or fades it out, as the chosen time changes;
 * a click passes its tip for that time to the window.
 */
#include "board/windows/video/video_item.h"

#include "board/windows/video/video_item_ui.h"

namespace dravok {

void VideoItem::Created() {
  Btn->on_click.Add(this, [this] { ClickEvent(); });
}

void VideoItem::InitData(const std::vector<Vec2>& pos, const VideoItemData& data) {
  videopos = pos;
  itemdata = data;
  curentpage = 1;
  nametext->SetText(data.name);
  // Ids start at 1, so Init has to set ID before this.
  signimg->SetSprite(figures.at(ID - 1));
  canvasgroup->SetAlpha(pos.at(curentpage) == kAbsent ? 0 : 1);
}

void VideoItem::ClickEvent() {
  itemdata.videoitemui->OpenVideoTip(ID, curentpage, itemdata.tips.at(curentpage), node().LocalPosition());
}

void VideoItem::DoVideo(int index) {
  if (videopos.at(index) == kAbsent) return Disappear();
  Open();
  tween::MoveLocal(node(), Vec3(videopos[index], 0), 0.5f);
  curentpage = index;
}

void VideoItem::Open() {
  // A fade-out still running would hide the marker again.
  tween::Kill(canvasgroup.Get());
  canvasgroup->SetAlpha(1);
}

}  // namespace dravok
