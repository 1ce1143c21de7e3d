#include "scenes/board/board.h"

#include <span>

#include "board/drag_back_ground.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/registry/unit_placement.h"
#include "engine/app/screen.h"
#include "engine/widgets/raw_image.h"
#include "scenes/board/unit_bodies.h"
#include "scenes/kit/kit.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

using kit::At;

// The size that the settings mark until the player chooses one.
constexpr int kUsualSize = 1;
constexpr Color kLamplight = Color::Hex(0x6F93B8, 0.07f);

// The slots fill what the canvas shows of the board at the usual size. Five columns, each wide enough for the longest
// title, filled from the middle outward. The first cards form an arc and
// the first labels a row, with room for the threads between them. The very middle comes last, for the stone and the
// clock, and so does the bottom, where the monologue passes.
constexpr Vec2 kCardSlots[] = {
    {0, 205},  {-285, 245}, {285, 230},   {-570, 175}, {570, 195},   {-570, -40}, {570, -20}, {-268, 25},
    {268, 10}, {0, -252},   {-300, -248}, {300, -257}, {-570, -312}, {570, -298}, {0, 1},
};
constexpr Vec2 kLabelSlots[] = {
    {0, -152},  {-285, -146}, {285, -158}, {-570, -138}, {570, -120}, {-570, -212}, {570, -195},  {-285, -74},
    {285, -87}, {-570, 75},   {570, 95},   {-285, 140},  {285, 125},  {-570, 292},  {570, 312},   {0, 322},
    {0, -348},  {-285, -346}, {285, -353}, {-570, -408}, {570, -395}, {0, -418},    {-285, -418}, {285, -425},
};
constexpr Vec2 kLabelRoom{270, 44};

Node& AddPlane(Node& parent, std::string name) { return kit::AddBox(parent, std::move(name), At({0, 0}, {0, 0})); }

std::vector<Handle<Node>> AddSlots(Node& parent, std::span<const Vec2> places, Vec2 room) {
  std::vector<Handle<Node>> slots;
  for (const Vec2& place : places) slots.push_back(kit::AddBox(parent, "Slot", At(place, room)));
  return slots;
}

// They move with the board, so that a pan shows even where nothing lies.
void AddPinholes(Node& parent) {
  constexpr Vec2 kTiles{20, 14};
  constexpr float kTileSide = 240;
  auto& holes = kit::AddBox(parent, "Pinholes", At({0, 0}, kTiles * kTileSide)).Add<RawImage>();
  holes.SetSprite({"Pictures/board/pinholes"}).SetUv({{0, 0}, kTiles}).SetColor(theme::kDim.WithAlpha(0.24f));
  holes.catches_pointer = false;
}

Button& AddCutButton(Node& parent) {
  constexpr float kSize = 60;
  Image& disc = kit::AddShape(parent, "CutLine", At({0, 0}, Vec2(kSize)), theme::kThread, kSize / 2);
  disc.SetBorder(2, theme::kPaper).catches_pointer = true;
  kit::AddPicture(disc.node(), "Icon", At({0, 0}, {32, 32}), "Pictures/Icons/cut", theme::kPaper);
  return disc.node().SetActive(false).Add<Button>();
}

}  // namespace

UnitItemManager& BuildBoard(Node& layer) {
  auto& board = layer.Add<UnitItemManager>();
  board.BackCanelBtn = kit::AddTapArea(layer, "Backdrop", kit::Whole());
  kit::AddShape(layer, "Lamplight", At({0, 30}, {1300, 640}), kLamplight, 320).SetSoftness(700);

  board.pan = layer.Add<DragBackGround>();
  board.pan->rt = AddPlane(layer, "Pan");
  AddPinholes(*board.pan->rt);
  Node& units = AddPlane(*board.pan->rt, "Units").SetScale(GameManager::UnitSizeVal[kUsualSize]);
  board.UnitItemParent = units;

  Node& slots = AddPlane(units, "Slots").SetActive(false);
  board.ClueBorns = AddSlots(slots, kCardSlots, kCardSize);
  board.LabelBorns = AddSlots(slots, kLabelSlots, kLabelRoom);
  board.SlotsFrame = UnitPlacement::Reach({-screen::kDesignSize / 2.f, screen::kDesignSize / 2.f},
                                          GameManager::UnitSizeVal[kUsualSize]);

  AddPlane(units, "Lines").Add<LineUnitManager>().colors = {theme::kThread, theme::kAccent};
  // Over every thread, so that no other thread's tap area takes a tap on it, and under the units, so that it takes
  // no drop meant for one.
  board.DelectBtn = AddCutButton(units);
  board.ClueItemParentTr = AddPlane(units, "Cards");
  board.LabelItemParentTr = AddPlane(units, "Labels");
  board.DelectObj = board.DelectBtn->node();
  return board;
}

CanvasGroup& BuildBoardCorners(Node& layer) {
  CanvasGroup& corners = kit::AddOverlay(layer, "Corners");
  for (const Vec2& corner : {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight}) {
    const Vec2 inward = (anchor::kCenter - corner) * 28.f;
    for (const Vec2& arm : {Vec2(36, 2), Vec2(2, 36)}) {
      kit::AddShape(corners.node(), "Arm", At(corner, inward, arm), theme::kEdge);
    }
  }
  return corners;
}

}  // namespace dravok
