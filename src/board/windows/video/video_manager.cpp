/*
 * Puts the markers of a recording on the still, moves them with the chosen time and gives them
 * back to the pool. Init adds to videodic, so OnRecycle has to empty it before the next Init, or
 * the old markers would stay beside the new.
 */
#include "board/windows/video/video_manager.h"

#include "board/registry/unit_item_manager.h"
#include "board/windows/video/video_item.h"
#include "board/windows/video/video_item_ui.h"
#include "framework/pools/pool_manager.h"
#include "story/script/stills.h"

namespace dravok {
namespace {

constexpr int kShadowLabel = 221;

}  // namespace

void VideoManager::Init(int id) {
  ID = id;
  if (id != kLiftRecording) return;
  // The bag, the man and the shadow.
  CreateVideoItemData(1, {{-302, 202}, {-100, 202}, {-100, 202}});
  // Positions go by time index: at time 2 the man fades out while the shadow appears at (-100,
  // -100).
  CreateVideoItemData(2, {{-212, 26}, {13, 112}, VideoItem::kAbsent});
  CreateVideoItemData(3, {VideoItem::kAbsent, VideoItem::kAbsent, {-100, -100}});
}

void VideoManager::CreateVideoItemData(int id, const std::vector<Vec2>& posarray) {
  const script::StillMarker& wording = script::kStillMarkers.at(id);
  videodic.push_back(
      UnitItemManager::Instance()->CreateVideoItem(id, posarray, node(), {wording.name, videoItemUI, wording.tips}));
}

void VideoManager::OnTimeChange(int index) {
  for (const Handle<VideoItem>& marker : videodic) marker->DoVideo(index);
  OnFireshOpen(index);
}

void VideoManager::OnFireshOpen(int index) {
  // Choosing the last time uncovers the shadow, which gives its label the first time.
  if (ID == kLiftRecording && index == 2) VideoItemUI::Reveal(kShadowLabel);
}

void VideoManager::OnRecycle() {
  for (const Handle<VideoItem>& marker : std::exchange(videodic, {})) {
    PoolManager::Instance()->VideoItemPool.Recycle(marker->node());
  }
}

}  // namespace dravok
