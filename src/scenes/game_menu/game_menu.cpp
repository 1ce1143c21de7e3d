/*
 * Builds the game scene's host, its corner buttons and the settings panel. BuildGameMenu puts the
 * buttons into the HUD layer and the panel into the menus layer, and joins them through
 * GameMenuUI. The panel is made of rows from AddRow, which AddVolume and AddSizes fill with
 * controls while wiring them to SetUI and SizeItemUI.
 */
#include "scenes/game_menu/game_menu.h"

#include <fmt/format.h>

#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "shell/game_menu/game_menu_ui.h"
#include "shell/game_menu/set_ui.h"
#include "shell/game_menu/size_item_ui.h"
#include "shell/host/game_base.h"
#include "shell/host/game_start.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{1040, 720};
constexpr float kInset = 64;
constexpr float kControlsLeft = 260;

// Indexed by size. One name too many does not compile, but one too few leaves a null pointer at
// the end, so extend this together with kSizeCount.
constexpr std::array<const char*, GameManager::kSizeCount> kSizeNames{"小", "标准", "大", "特大"};

// One setting: its name, with room for its control to the right.
Node& AddRow(Node& panel, std::string name, std::string title, float top) {
  Node& row = AddBox(panel, std::move(name), At(anchor::kTop, {0, -top}, {kPanelSize.x - 2 * kInset, 84}));
  AddText(row, "Title", At(anchor::kLeft, {0, 0}, {180, 60}), theme::kBody, std::move(title), anchor::kLeft);
  return row;
}

void AddVolume(Node& row, Handle<Slider>& slider, Handle<Text>& percent) {
  // The row starts at the panel's inset, so 64 comes off the panel's 260: the slider runs from 216
  // to 766, and the percent text, 110 wide at the end of a row of 912, starts at 802.
  slider = AddSlider(row, "Slider", At(anchor::kLeft, {kControlsLeft - kInset + 20, 0}, {550, 72}));
  percent = AddText(row, "Percent", At(anchor::kRight, {0, 0}, {110, 60}), theme::kBody.In(theme::kAccent), "",
                    anchor::kRight);
}

void AddSizes(Node& row) {
  auto& sizes = row.Add<SizeItemUI>();
  for (int index = 0; index < GameManager::kSizeCount; ++index) {
    // Buttons start at 196, 380, 564 and 748; the last ends at 912, the row's full width, so a
    // fifth would not fit.
    const Spot spot = At(anchor::kLeft, {kControlsLeft - kInset + 184.f * index, 0}, {164, 80});
    Button& button = AddButton(row, fmt::format("Size{}", index), spot, kSizeNames[index]);
    auto& option = button.node().Add<ChooseSignItem>();
    option.Btn = button;
    option.Signimg =
        AddShape(button.node(), "Mark", Whole(), theme::kAccent, theme::kRadius).SetOutline(4).node().SetActive(false);
    // Pushed in loop order, so a place in this list is also the index of its size.
    sizes.ChooseItems.push_back(option);
  }
}

SetUI& BuildSettings(Node& parent) {
  CanvasGroup& group = AddOverlay(parent, "Settings");
  AddShade(group.node());
  Node& panel = AddPanel(group.node(), "Panel", At({0, 0}, kPanelSize)).node();
  AddText(panel, "Title", At(anchor::kTopLeft, {kInset, -26}, {400, 64}), theme::kHeading, "设置", anchor::kLeft);
  for (const float top : {116.f, 540.f}) {
    AddShape(panel, "Rule", At(anchor::kTop, {0, -top}, {kPanelSize.x - 2 * kInset, 2}), theme::kEdge);
  }

  auto& settings = group.node().Add<SetUI>();
  settings.canvasGroup = group;
  settings.CloseBtn = AddCloseButton(panel);
  AddVolume(AddRow(panel, "Music", "音乐", 160), settings.Musicslider, settings.MusicsliderText);
  AddVolume(AddRow(panel, "Effects", "音效", 280), settings.Effectslider, settings.EffectsliderText);
  AddSizes(AddRow(panel, "Sizes", "卡片大小", 408));
  settings.BackMainMenuBtn = AddButton(
      panel, "BackToMenu", At(anchor::kBottomRight, {-kInset, theme::kMargin}, {300, 84}), "返回主菜单", Look::kDanger);
  return settings;
}

}  // namespace

GameStart& BuildGameHost(Node& root) {
  auto& entry = root.AddChild("GameStart").Add<GameStart>();
  auto& host = root.AddChild("GameBase").Add<GameBase>();
  host.Platform = Platform::GameStore;
  // The entry has to exist before the host can point to it, hence the order of the two nodes.
  host.gameStart = entry;
  return entry;
}

void BuildGameMenu(const GameLayers& layers) {
  constexpr Vec2 kButton{124, 76};
  constexpr float kGap = 12;
  // Wide enough for three buttons and two gaps, 396 in total; another button needs new counts
  // here. The stack places the buttons, so their own positions stay zero.
  Node& bar = AddStack(layers.hud, "GameMenu",
                       At(anchor::kTopRight, {-theme::kMargin, -40}, {3 * kButton.x + 2 * kGap, kButton.y}),
                       Axis::kHorizontal, kGap)
                  .node();
  auto& menu = bar.Add<GameMenuUI>();
  menu.ResetBtn = AddButton(bar, "Reset", At({0, 0}, kButton), "复位");
  menu.TipBtn = AddButton(bar, "Hint", At({0, 0}, kButton), "提示");
  menu.SetBtn = AddButton(bar, "Settings", At({0, 0}, kButton), "设置");
  menu.Setui = BuildSettings(layers.menus);
}

}  // namespace dravok
