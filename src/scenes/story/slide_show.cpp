/*
 * Builds a slide show that fills its parent and plays itself through a coroutine on the picture's
 * node. Each pass of the loop fades the picture in, drifts it and fades it out, and calls CgImage
 * twice on the way. CGUI holds the list of pictures and the index that decides when the loop ends.
 */
#include "scenes/story/slide_show.h"

#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "framework/resources/atlas_manager.h"
#include "scenes/kit/kit.h"
#include "story/cuts/cg_image.h"

namespace dravok {
namespace {

using namespace kit;

// The picture's animation: each slide dawns, drifts while its caption is read, and fades.
class SlideAnimation : public Component {
  void Started() override { StartSequence(Play()); }

  Sequence Play() {
    const Handle<CgImage> events = node().Get<CgImage>();
    const Handle<Image> picture = node().Get<Image>();
    for (bool last = false; !last;) {
      tween::Fade(picture, 1, 1);
      // The 9 seconds cover the 8 of waiting and the 1 of fading out, so the picture still moves
      // while it vanishes.
      tween::MoveLocalX(node(), CgImage::kStart.x + 48, 9).SetEase(Ease::kLinear);
      co_await Seconds{8};
      // Read before the two calls below, so that no change of theirs to the index affects this
      // pass. With three pictures, the pass that finds 3 here is the last.
      last = events->cgui->smallIndex >= std::ssize(events->cgui->Cgimgs);
      events->TriggerRecycleText();
      tween::Fade(picture, 0, 1);
      co_await Seconds{1.2f};
      events->AmEndPlay();
    }
  }
};

}  // namespace

CGUI& BuildSlideShow(Node& parent) {
  auto& show = AddBox(parent, "SlideShow", Whole()).Add<CGUI>();
  Node& frame = AddBox(show.node(), "Frame", Whole());
  AddShade(frame, theme::kInk);
  // Starts transparent, so that the first fade has something to bring in.
  show.CgImg = AddPicture(frame, "Picture", At(Vec2(CgImage::kStart), {900, 640}), "", kWhite.WithAlpha(0));
  show.CgImg->node().Add<CgImage>().cgui = show;
  show.CgImg->node().Add<SlideAnimation>();
  AddShape(frame, "Rule", At({252, 200}, {64, 3}), theme::kAccent);
  show.CgText = AddText(frame, "Caption", At({550, -30}, {660, 400}), theme::kNarration, "", anchor::kTopLeft);
  return show;
}

void BuildSlideAtlas(Node& root) {
  auto& atlas = root.Add<Atlas>();
  for (const std::string name : {"elevator", "tank", "lighthouse"}) {
    atlas.sprites.push_back({name, Sprite{"Pictures/slides/" + name}});
  }
}

}  // namespace dravok
