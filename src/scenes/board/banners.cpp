#include "scenes/board/banners.h"

#include "board/banner/banner_dock.h"
#include "board/banner/pop_ui.h"
#include "board/banner/unlock_prompt_item.h"
#include "engine/app/screen.h"
#include "scenes/kit/kit.h"

namespace dravok {

using kit::At;
using kit::Whole;

namespace {

// The report's sheet is this wide, and the banners no wider than the margin beside it.
constexpr float kSheetWidth = 860;
constexpr float kUnlockWidth = 500;

}  // namespace

BannerDock& BuildBannerDock(Node& layer) {
  auto& dock = kit::AddBox(layer, "Banners", Whole()).Add<BannerDock>();
  dock.aside = -(kSheetWidth / 2 + (screen::kDesignSize.x - kSheetWidth) / 4);
  return dock;
}

void BuildBoardBanner(Node& layer) {
  constexpr Vec2 kSize{340, 60};
  // The plate's heights count from 540 below the top edge, whatever the screen's shape.
  auto& banner = kit::AddBox(layer, "Banner", At(anchor::kTop, {0, -540}, {0, 0})).Add<PopUI>();
  Image& plate = kit::AddPanel(banner.node(), "Plate", At({0, PopUI::kHiddenY}, kSize));
  plate.catches_pointer = false;
  // Standing on its position, the plate is all but off the screen when it is hidden.
  banner.PopObj = plate.node().SetPivot({0.5f, 0.2f}).SetActive(false);
  banner.SignImg = kit::AddShape(plate.node(), "Sign", At(anchor::kLeft, {0, 0}, {10, kSize.y}), kWhite, 3);
  banner.ContentText = kit::AddText(plate.node(), "Text", Whole({10, 0, 0, 0}), theme::kBody.Sized(28));
  banner.colors = {theme::kAccent, theme::kThread, theme::kFound, theme::kPaper, theme::kDim};
}

UnlockPromptItem& BuildUnlockBanner(Node& layer) {
  // Below the board's banner, which may be showing at the same time.
  Node& node = kit::AddBox(layer, "UnlockBanner", At(anchor::kTop, {0, -124}, {kUnlockWidth, 80}));
  // It announces endings and the turns towards them, so it lies above the interludes and the ending screen.
  node.SetCanvasOrder(1);
  auto& banner = node.Add<UnlockPromptItem>();
  banner.canvasGroup = node.Add<CanvasGroup>(0.f);
  banner.sprites = {Sprite{"Pictures/board/unlock"}, Sprite{"Pictures/board/unlock_ending"}};
  kit::AddShadow(node, Whole());
  banner.image = kit::AddPicture(node, "Plate", Whole(), banner.sprites[0].path);
  banner.UnlcokText = kit::AddText(node, "Text", Whole({96, 0, 40, 0}), theme::kStrong).SetShrinkLimit(22);
  return banner;
}

}  // namespace dravok
