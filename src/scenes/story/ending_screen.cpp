/*
 * Builds the ending as groups laid over one another on an ink shade: a row of stones, one large
 * stone, the credits and the title. Each group starts at alpha 0, so showing the root alone brings
 * up nothing but the ink. The groups are handed to EndUI, and since later ones lie on top, the
 * title with its buttons is built last.
 */
#include "scenes/story/ending_screen.h"

#include "scenes/kit/kit.h"
#include "story/endings/end_ui.h"
#include "story/script/credits.h"

namespace dravok {

using namespace kit;

namespace {

// As many as Sek's partner has in his pocket.
constexpr int kStonesInRow = 9;

// The node stays active and only its alpha is 0, so a change of alpha is enough to reveal it.
CanvasGroup& AddUnseen(Node& parent, std::string name, const Spot& spot) {
  return AddBox(parent, std::move(name), spot).Add<CanvasGroup>(0.f);
}

CanvasGroup& AddStone(Node& parent, float x, float size) {
  CanvasGroup& stone = AddUnseen(parent, "Stone", At({x, 0}, {size, size}));
  // A corner radius of half the size makes the square a disc: 80 for a stone of 160.
  AddShape(stone.node(), "Glow", Whole(), theme::kPaper.WithAlpha(0.12f), size / 2).SetSoftness(size / 2);
  AddPicture(stone.node(), "Picture", Whole(), "Pictures/ending/stone");
  return stone;
}

void AddTitle(EndUI& screen, Node& root) {
  screen.TitleCanvas = AddUnseen(root, "Title", Whole());
  Node& title = screen.TitleCanvas->node();
  AddPicture(title, "Lighthouse", Whole(), "Pictures/ending/lighthouse");
  // Fills the same area as the lighthouse, so the two line up while the light can change by
  // itself.
  screen.LightImg = AddPicture(title, "Light", Whole(), "Pictures/ending/light");
  screen.MainText = AddText(title, "Number", At({0, 190}, {900, 70}), theme::kHeading.In(theme::kAccent));
  screen.ContentText = AddText(title, "Name", At({0, 70}, {1200, 150}), theme::kDisplay.Sized(104));
  AddShape(title, "Thread", At({0, -40}, {160, 4}), theme::kThread);

  // Columns -1, 0 and 1 give x -340, 0 and 340; buttons 300 wide leave gaps of 40.
  const auto button = [](int column) { return At({static_cast<float>(column) * 340, -210}, {300, 88}); };
  screen.BackNodeBtn = AddButton(title, "BackToChapter", button(-1), "回到节点", Look::kPrimary);
  screen.BackMainBtn = AddButton(title, "BackToMenu", button(0), "返回主菜单");
  screen.JoinBtn = AddButton(title, "Join", button(1), "加入我们");
}

}  // namespace

EndUI& BuildEndingScreen(Node& parent) {
  Node& root = AddBox(parent, "Ending", Whole()).SetActive(false);
  AddShade(root, theme::kInk);

  auto& screen = root.Add<EndUI>();
  Node& row = AddBox(root, "Row", Whole());
  for (int place = 0; place < kStonesInRow; ++place) {
    // The integer division gives 4, so places 0 to 8 run from -760 to 760 around the centre. An
    // even count would sit off centre.
    screen.stones.push_back(AddStone(row, static_cast<float>(place - kStonesInRow / 2) * 190, 160));
  }
  screen.OneStone = AddStone(root, 0, 300);

  screen.MakealistCanva = AddUnseen(root, "Credits", Whole());
  screen.MakeText = AddText(screen.MakealistCanva->node(), "Text", Whole(), theme::kNarration, script::kCredits);
  AddTitle(screen, root);
  return screen;
}

}  // namespace dravok
