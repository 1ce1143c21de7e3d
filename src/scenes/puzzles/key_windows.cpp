/*
 * Builds two windows for entering a code: a row of character tiles to be dragged into order, and
 * four digit wheels with up and down buttons. The helpers create one tile or wheel and return its
 * component, and the window keeps these in creation order, so an index in its list matches the
 * position it was built for.
 */
#include "board/puzzles/pass_key_manager.h"
#include "board/windows/keys/items_layout.h"
#include "board/windows/keys/pass_item_drag.h"
#include "board/windows/keys/pass_key_item_ui.h"
#include "board/windows/keys/pass_word_item_ui.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzles/puzzles.h"

namespace dravok {
namespace {

using namespace kit;

constexpr int kTiles = 10;
constexpr float kSlotStep = 140;

PassItemDrag& AddTile(ItemsLayout& row, int number) {
  Image& face = AddShape(row.node(), "Tile" + std::to_string(number), At({0, 0}, {112, 136}), theme::kPaper, 10);
  // With 14 added on both sides the touch area is 112 + 28 = 140 wide, which is kSlotStep, so
  // neighbouring tiles leave no dead strip between them.
  face.touch_margin = {14, 30};
  face.catches_pointer = true;
  face.node().tag = PassItemDrag::kTag;
  auto& tile = face.node().Add<PassItemDrag>();
  tile.DragImg = face;
  tile.colors = {theme::kPaper, theme::kDim};
  // The character is left empty; the number goes into the node's name and is not shown.
  tile.KeyText = AddText(face.node(), "Character", Whole(), theme::kHeading.In(theme::kInk).Sized(68));
  tile.itemsLayout = row;
  return tile;
}

PassItem& AddWheel(Node& frame, int index) {
  // Centres lie at -240, -80, 80 and 240, which keeps four wheels symmetrical about the middle of
  // the frame.
  Node& node = AddBox(frame, "Wheel" + std::to_string(index + 1), At({-240 + 160.f * index, -50}, {130, 380}));
  auto& wheel = node.Add<PassItem>();
  wheel.UpBtn = AddButton(node, "Up", At(anchor::kTop, {0, 0}, {130, 84}), "▲");
  wheel.DownBtn = AddButton(node, "Down", At(anchor::kBottom, {0, 0}, {130, 84}), "▼");
  Node& face = AddShape(node, "Face", At({0, 0}, {130, 170}), theme::kPaper, 10).node();
  wheel.NumTx = AddText(face, "Digit", Whole(), theme::kHeading.In(theme::kInk).Sized(84), "0");
  return wheel;
}

}  // namespace

ItemUIBase& BuildKeyWindow(Node& layer) {
  auto& window = AddWindow(layer, "KeyWindow").Add<PassKeyItemUI>();
  Node& frame = BuildWindowFrame(window, "flash", "密钥", {1560, 680});
  window.keyvalText = AddText(frame, "Key", At({0, 140}, {800, 120}), theme::kHeading.In(theme::kAccent).Sized(80));
  AddText(frame, "Help", At({0, -270}, {1200, 50}), theme::kCaption.Sized(28), "拖动字符调整顺序，框内的四格就是密钥");

  auto& row = AddBox(frame, "Row", At({0, -90}, {0, 0})).Add<ItemsLayout>();
  row.Space = kSlotStep;
  row.passKeyItemUI = window;
  window.itemlayout = row;
  // The outline starts half a step left of the row's origin, so that the first slot is centred on
  // it. For a key of four, it is 560 wide with its centre at 210, and runs from -70 to 490.
  constexpr float kFramed = PassKeyManager::kKeyLength * kSlotStep;
  AddShape(row.node(), "KeySlots", At({(kFramed - kSlotStep) / 2, 0}, {kFramed, 184}), theme::kAccent, 14)
      .SetOutline(4);
  for (int number = 1; number <= kTiles; ++number) window.passItemDrags.push_back(AddTile(row, number));
  return window;
}

ItemUIBase& BuildPasswordWindow(Node& layer) {
  auto& window = AddWindow(layer, "PasswordWindow").Add<PassWordItemUI>();
  Node& frame = BuildWindowFrame(window, "flash", "密码", {900, 620});
  for (int index = 0; index < 4; ++index) window.PassItems.push_back(AddWheel(frame, index));
  return window;
}

}  // namespace dravok
