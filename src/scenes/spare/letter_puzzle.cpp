#include "conversations/letter_puzzle/emo_state_ui.h"
#include "conversations/letter_puzzle/error_page.h"
#include "conversations/letter_puzzle/letter_item.h"
#include "conversations/letter_puzzle/letter_ui.h"
#include "conversations/letter_puzzle/map_item_ui.h"
#include "conversations/letter_puzzle/map_line_manager.h"
#include "conversations/letter_puzzle/menu_ui.h"
#include "conversations/letter_puzzle/ui_manager_part2.h"
#include "engine/app/resources.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "shell/host/game_base.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kSheetSize{1200, 690};
constexpr float kSlotWidth = 1100;
// By line kind.
constexpr std::array kKindColors{theme::kPanel, theme::kDim, theme::kAccent, theme::kThread};
// The page markers and map boxes that there is room for, and the nodes in a box.
constexpr int kMostPages = 7;
constexpr int kMostNodes = 5;

void BuildBlock(Node& node) {
  auto& block = node.SetPivot(anchor::kLeft).Add<LetterItem>();
  block.button = node.Add<Button>();
  block.item = AddBox(node, "Body", Whole());
  const Spot spot = At(anchor::kLeft, {0, 0}, {0, LetterItem::kHeight});
  block.BackGround = AddShape(*block.item, "Ground", spot, kClear);
  block.BackImg = AddShape(*block.item, "Back", spot, kClear, theme::kRadius);
  block.BackImg->touch_margin = {0, (theme::kTouch - LetterItem::kHeight) / 2};
  const theme::TextStyle style = theme::kDocument.Sized(35).In(kWhite.WithAlpha(0));
  block.Contentex =
      AddText(block.BackImg->node(), "Text", Whole({20, 0, 0, 0}), style, "", anchor::kLeft).SetWrap(false);
  for (std::size_t kind = 0; kind < kKindColors.size(); ++kind) block.colors[kind] = kKindColors[kind].WithAlpha(0);
}

void BuildBackSlot(Node& node) {
  node.SetPivot(anchor::kLeft).SetSize({kSlotWidth, 100}).Add<LetterBackItem>();
  node.Add<Image>().SetColor(kClear);
  AddShape(node, "Rule", At(anchor::kBottom, {0, 4}, {kSlotWidth - 60, 2}), theme::kEdge);
}

// The map gives a line half its length, less a margin, and a height of 50. This scale and pivot make that a thread
// which stops just short of both nodes.
void BuildMapLine(Node& node) {
  node.SetPivot({-1 / 13.f, 0.5f}).SetScale({2, 0.08f, 1});
  node.Add<Image>().SetColor(theme::kAccent);
  node.Get<Image>()->catches_pointer = false;
}

void AddLegend(Node& sheet) {
  for (int kind = 1; kind < std::ssize(kKindColors); ++kind) {
    Node& row = AddBox(sheet, "Legend", At(anchor::kTopLeft, {kSheetSize.x + 36, 40 - 56.f * kind}, {280, 40}));
    AddShape(row, "Swatch", At(anchor::kLeft, {0, 0}, {40, 26}), kKindColors[kind].WithAlpha(0.5f), 4);
    AddText(row, "Use", Whole({56, 0, 0, 0}), theme::kCaption, script::kLineKindUses.at(kind - 1), anchor::kLeft);
  }
}

Node& AddErrorPage(Node& sheet) {
  Node& node = AddPanel(sheet, "ErrorPage", Whole(), theme::kDriedBlood).node().SetActive(false);
  auto& page = node.Add<ErrorPage>();
  float y = 130;
  for (const std::string& line : script::kUnsentLetter) {
    page.items.push_back(
        AddText(node, "Line", At({0, y}, {1000, 80}), theme::kNarration, line).node().SetActive(false));
    y -= 90;
  }
  return node;
}

LetterUI& AddLetter(Node& root) {
  auto& letter = AddScreen<LetterUI>(root, "Letter");
  const Spot spot = At({0, 35}, kSheetSize);
  AddShadow(*letter.Frame(), spot);
  Node& sheet = AddPanel(*letter.Frame(), "Sheet", spot).node();
  const Spot rows = At({25 - kSlotWidth / 2, 160}, {0, 0});
  letter.BoxsBackTr = AddBox(sheet, "LetteParentBack", rows);
  letter.BoxsLayoutTr = AddBox(sheet, "Pages", rows);
  letter.ErroObj = AddErrorPage(sheet);
  AddLegend(sheet);
  return letter;
}

EmoStateUI& AddEmotionBar(Node& root) {
  auto& bar = AddScreen<EmoStateUI>(root, "Emotion");
  Node& strip = AddBox(*bar.Frame(), "Bar", At({0, -420}, {kSheetSize.x, 180}));
  bar.ProgressStateText = AddText(strip, "State", At({0, 48}, {400, 56}), theme::kHeading);
  bar.BackProgress = AddShape(strip, "Track", At({0, -4}, {600, 6}), theme::kEdge, 3).node();
  bar.Progress = AddShape(*bar.BackProgress, "Marker", At({0, 0}, {0, 0}), theme::kDim, 8).node();
  bar.colors = {theme::kFound, theme::kDim};

  Node& pages = AddBox(strip, "Pages", At({0, -60}, {600, 30}));
  Node& markers = AddStack(pages, "Markers", Whole(), Axis::kHorizontal, 36, anchor::kCenter).node();
  for (int i = 0; i < kMostPages; ++i) {
    bar.sumpageitembacks.push_back(AddShape(markers, "Marker", At({0, 0}, {12, 12}), theme::kDim, 6).node());
  }
  bar.cursor = AddShape(pages, "Cursor", At({0, 0}, {28, 28}), theme::kAccent, 14).SetOutline(3).node();

  bar.BackBtn = AddButton(strip, "Back", At(anchor::kLeft, {0, 0}, {220, 84}), "上一页");
  bar.BackObj = bar.BackBtn->node().SetActive(false);
  bar.NextBtn = AddButton(strip, "Next", At(anchor::kRight, {0, 0}, {220, 84}), "下一页", Look::kPrimary);
  bar.NextObj = bar.NextBtn->node();
  bar.NextText = CaptionOf(*bar.NextBtn);
  bar.NextText->node().Stretch({0, 0, 36, 0});
  bar.icons = {Sprite{"Pictures/story/chevron"}, Sprite{"Pictures/Icons/file"}};
  bar.NextIconImg =
      AddPicture(*bar.NextObj, "Icon", At(anchor::kRight, {-28, 0}, {32, 32}), bar.icons[0].path, theme::kInk);
  return bar;
}

Node& AddMapBox(Node& row, int page) {
  Node& box = AddShape(row, "Box", At({0, 0}, {110, 280}), theme::kInk, theme::kRadius).node().SetActive(false);
  AddText(box, "Page", At(anchor::kTop, {0, 44}, {110, 36}), theme::kCaption, "第" + std::to_string(page + 1) + "页");
  Node& column = AddStack(box, "Nodes", Whole(), Axis::kVertical, 28, anchor::kCenter).node();
  auto& layout = box.Add<MapBoxLayout>();
  for (int i = 0; i < kMostNodes; ++i) {
    layout.childs.push_back(AddShape(column, "Node", At({0, 0}, {24, 24}), theme::kEdge, 12).node());
  }
  return box;
}

MenuUI& AddMap(Node& root) {
  auto& menu = AddScreen<MenuUI>(root, "Map");
  menu.mapsetobj = AddBox(*menu.Frame(), "Corner", At(anchor::kTopRight, {-theme::kMargin, -40}, {160, 76}));
  AddButton(*menu.mapsetobj, "Open", Whole(), "脉络");

  Node& rail = AddBox(*menu.Frame(), "Rail", At(anchor::kTop, {0, -222}, {0, 0}));
  Node& panel = AddPanel(rail, "Panel", At({0, MenuUI::kAwayY}, {1920, 440}), theme::kRaised).node();
  menu.mapui = panel;
  AddText(panel, "Title", At(anchor::kTopLeft, {40, -24}, {300, 56}), theme::kHeading, "信的脉络", anchor::kLeft);
  menu.CloseMapBtn = AddCloseButton(panel);
  menu.mapItemUI = panel.Add<MapItemUI>();
  Node& row = AddStack(panel, "Boxes", Whole({0, 70, 0, 0}), Axis::kHorizontal, 100, anchor::kCenter).node();
  menu.mapItemUI->startenditems = {AddShape(row, "Start", At({0, 0}, {28, 28}), theme::kAccent, 14).node()};
  for (int page = 0; page < kMostPages; ++page) menu.mapItemUI->mapitems.push_back(AddMapBox(row, page));

  auto& lines = AddBox(panel, "Lines", Whole()).Add<MapLineManager>();
  lines.MapLineParentTransfrom = lines.node();
  lines.LineColors = {theme::kAccent, theme::kPencil, theme::kDim};
  return menu;
}

}  // namespace

void BuildLetterPuzzleScene(Node& root) {
  root.AddChild("GameBase").Add<GameBase>().SavesOnPause = false;
  AddTitledBackdrop(root, script::kLetterPuzzle.title, script::kLetterPuzzle.help);
  LetterUI& letter = AddLetter(root);
  letter.emostateui = AddEmotionBar(root);
  MenuUI& map = AddMap(root);
  auto& mode = root.AddChild("LetterMode").Add<UIManagerPart2>();
  mode.letterui = letter;
  mode.emoStateUI = letter.emostateui;
  mode.menuUI = map;
}

void RegisterLetterPuzzleTemplates() {
  resources::RegisterTemplate("Item/LetterItem", BuildBlock);
  resources::RegisterTemplate("Item/LetterBack", BuildBackSlot);
  resources::RegisterTemplate("Item/MapLine", BuildMapLine);
}

}  // namespace dravok
