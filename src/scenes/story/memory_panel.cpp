/*
 * Builds the memory panel: two plates, shallow and deep, a masked drawer from which the switch and
 * sanity slides come out, and a large emblem in the middle of the parent. Positions that move are
 * taken from MemoryBaseUI's constants, so that what is built here agrees with where that component
 * expects its parts. The panel, the deep plate and both slides start hidden.
 */
#include "scenes/story/memory_panel.h"

#include "scenes/kit/kit.h"
#include "shell/state/game_manager.h"
#include "story/memory/memory_base_ui.h"

namespace dravok {

using namespace kit;

namespace {

// The panel is drawn large, because the smallest board size scales it to 0.7.
constexpr auto kPlateStyle = theme::kHeading.Sized(42);
constexpr auto kControlStyle = theme::kStrong.Sized(40);
constexpr float kRowHeight = 104;
// The plates' resting x, shared by the slides' buttons and the drawer so that their left edges
// line up.
constexpr float kLeftEdge = MemoryBaseUI::kPlateRest.x;
// An index into both MemorySizeVal and MemorySynValY. The scale and the sanity slide's height have
// to come from the same entry.
constexpr int kDefaultSize = 1;

const Sprite kShallowIcon{"Pictures/memory/shallow"};
const Sprite kDeepIcon{"Pictures/memory/deep"};

// Returns the tap area, not the plate; the plate is the button's parent node.
Button& AddPlate(Node& plates, std::string name, std::string caption, const Sprite& icon, Color edge) {
  Image& plate = AddPanel(plates, std::move(name), At(anchor::kLeft, Vec2(MemoryBaseUI::kPlateRest), {312, 90}));
  plate.SetBorder(3, edge);
  AddPicture(plate.node(), "Icon", At(anchor::kLeft, {24, 0}, {64, 64}), icon.path);
  AddText(plate.node(), "Caption", Whole({92, 0, 12, 0}), kPlateStyle, std::move(caption));
  // Reaches 8 past the plate above and below, so a plate 90 high can be tapped over 106.
  return AddTapArea(plate.node(), "Open", Whole({0, -8, 0, -8}));
}

// The sliding panels come out from behind the plates' left edge.
Node& AddDrawer(Node& root) {
  constexpr Vec2 kSize{400, 1400};
  Node& drawer = AddBox(root, "Drawer", At({0, 0}, kSize)).SetMask(true);
  // This pivot puts the drawer's left side at kLeftEdge from the root's origin: an edge of -20,
  // say, gives 20 / 400 = 0.05, and 0.05 * 400 is 20 to the left. The mask cuts off whatever lies
  // beyond that side. Of the height, 70 is above the origin and 1330 below.
  return drawer.SetPivot({-kLeftEdge / kSize.x, 0.95f}).SetLocalPosition(Vec2{0, 0});
}

Node& AddSlide(Node& drawer, std::string name, Vec2 hidden_at) {
  // A slide has no size. It is an origin that carries its buttons along, and it starts at its
  // hidden place.
  return AddBox(drawer, std::move(name), At({0, 0}, {0, 0})).SetLocalPosition(hidden_at).SetActive(false);
}

void AddSwitch(MemoryBaseUI& panel, Node& drawer) {
  Node& slide = AddSlide(drawer, "Switch", {MemoryBaseUI::kSwitchHiddenX, -112});
  panel.switchItemObj = slide;
  panel.SwitchBtn =
      AddButton(slide, "Change", At(anchor::kLeft, {kLeftEdge, 0}, {200, kRowHeight}), "切换", Look::kPrimary);
  // The caption starts at 72, just past the icon, which ends at 26 + 44 = 70.
  CaptionOf(*panel.SwitchBtn).SetFontSize(kControlStyle.size).node().Stretch({72, 0, 16, 0});
  AddPicture(panel.SwitchBtn->node(), "Icon", At(anchor::kLeft, {26, 0}, {44, 44}), "Pictures/memory/swap",
             theme::kInk);

  // The Change button is 200 wide, so 208 leaves a gap of 8.
  const Spot close = At(anchor::kLeft, {kLeftEdge + 208, 0}, {kRowHeight, kRowHeight});
  AddPanel(slide, "CloseFace", close);
  panel.CloseBtn = AddIconButton(slide, "Close", close, "close");
}

void AddSanity(MemoryBaseUI& panel, Node& drawer) {
  Node& slide = AddSlide(drawer, "Sanity", {MemoryBaseUI::kSyncHiddenX, GameManager::MemorySynValY[kDefaultSize]});
  panel.SyncUiObj = slide;
  panel.ReasonBtn = AddButton(slide, "Open", At(anchor::kLeft, {kLeftEdge, 0}, {241, 200}), "理智");
  CaptionOf(*panel.ReasonBtn).SetFontSize(34).SetAlignment(anchor::kTopLeft).node().Stretch({24, 18, 0, 0});
  Node& face = panel.ReasonBtn->node();
  AddPicture(face, "Pulse", At(anchor::kTopRight, {-20, -22}, {105, 42}), "Pictures/memory/pulse", theme::kThread);
  // Starts 64 from the top, where the pulse ends: 22 + 42.
  panel.ReasonValText = AddText(face, "Value", Whole({0, 64, 0, 12}), theme::kDisplay.In(theme::kAccent), "0.3");
}

void AddEmblem(MemoryBaseUI& panel, Node& parent) {
  // Hangs on the parent and not on the panel's root, whose scale and corner position would
  // otherwise shrink and shift it.
  CanvasGroup& emblem = AddOverlay(parent, "MemoryEmblem");
  AddShape(emblem.node(), "Disc", At({0, 0}, {420, 420}), theme::kInk, 210).SetSoftness(60);
  panel.icongroup = emblem;
  panel.icon = AddPicture(emblem.node(), "Icon", At({0, 0}, {256, 256}), kShallowIcon.path);
  // Shallow comes first and matches the icon set above.
  panel.sprites = {kShallowIcon, kDeepIcon};
}

}  // namespace

MemoryBaseUI& BuildMemoryPanel(Node& parent) {
  Node& root = AddBox(parent, "Memory", At(anchor::kTopLeft, {80, -142}, {0, 0}));
  root.SetScale(GameManager::MemorySizeVal[kDefaultSize]).SetActive(false).CreateWhileHidden();
  auto& panel = root.Add<MemoryBaseUI>();
  panel.m_canvasgroup = root.Add<CanvasGroup>(0.f);

  Node& plates = AddBox(root, "Plates", At({0, 0}, {0, 0}));
  panel.deepBtn = AddPlate(plates, "Deep", "深层记忆", kDeepIcon, theme::kAccent);
  // The plate itself is hidden, and its tap area with it. Both plates rest at the same spot, so
  // only the shallow one shows at first.
  panel.deepMemoryItemObj = panel.deepBtn->node().Parent()->SetActive(false);
  panel.shallowBtn = AddPlate(plates, "Shallow", "浅层记忆", kShallowIcon, theme::kEdge);
  panel.shallowMemoryItemObj = panel.shallowBtn->node().Parent();

  Node& drawer = AddDrawer(root);
  AddSwitch(panel, drawer);
  AddSanity(panel, drawer);
  AddEmblem(panel, parent);
  return panel;
}

}  // namespace dravok
