/*
 * Builds the timeline screen: a map that scrolls sideways, with the chapters along its main row
 * and the branches and endings around it, under a title and two counters. Each node is a
 * TimeUILabelItem that carries its chapter, line and branch numbers and is pushed to a list of the
 * TimeLineUI in the order of its table. AddItem makes and places the bare button, and AddNode
 * dresses it. The layer for the connectors is made along with the map, before any node, so the
 * lines run under the nodes. BuildTimeLineConnector makes the look of a single line.
 */
#include "scenes/menu/timeline_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/lines/line_unit_manager.h"
#include "engine/app/screen.h"
#include "scenes/kit/kit.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "shell/timeline/time_line.h"
#include "shell/timeline/time_line_ui.h"
#include "shell/timeline/time_ui_label_item.h"
#include "story/endings/ending_rules.h"
#include "story/script/chapters.h"
#include "story/script/endings.h"
#include "story/script/timeline.h"

namespace dravok {
namespace {

using namespace kit;

// The map is a grid: column n holds chapter n, and rows count from the main line, upward.
constexpr Vec2 kMapSize{2260, 840};
// From the map's top left corner to the node's centre. The main row runs halfway down, and y is
// negative because it points up.
constexpr Vec2 kFirstChapterAt{130, -kMapSize.y / 2};
// Leaves 228 - 192 = 36 between columns and 120 - 86 = 34 between rows for the connectors.
constexpr Vec2 kGridPitch{228, 120};
constexpr Vec2 kNodeSize{192, 86};
constexpr float kLastChapterExtraWidth = 90;

struct BranchSpot {
  GameLineManager::GameLine line;
  int chapter;  // In which the branch is reached.
  // May lie off the grid: column 8.19 is 0.19 * 228, about 43, right of column 8, which is near
  // the middle of the widened last chapter.
  Vec2 cell;
};
// The nodes of GameLineManager::kMapStoryLines, in its order. The cells keep every connector clear of the other nodes.
constexpr BranchSpot kBranches[] = {
    {{2, 21}, 2, {2, 2}},      {{2, 31}, 2, {2, 3}},  {{2, 41}, 3, {3, 3}},  {{2, 51}, 3, {5, 3}},
    {{2, 61}, 4, {6, 2}},      {{2, 22}, 2, {2, -1}}, {{2, 32}, 2, {2, -2}}, {{2, 42}, 3, {3, -2}},
    {{2, 52}, 4, {3, -3}},     {{2, 62}, 7, {4, -3}}, {{3, 21}, 3, {4, 1}},  {{4, 22}, 4, {5, -1}},
    {{4, 32}, 7, {6, -1}},     {{4, 21}, 4, {6, -2}}, {{6, 21}, 6, {7, 1}},  {{6, 22}, 6, {7, 2}},
    {{8, 21}, 8, {8.19f, -2}},
};
constexpr bool ShowsTheMapStoryLines() {
  // Compares the lengths as well as the pairs, so a node added, dropped or moved in only one of
  // the lists stops the build.
  return std::ranges::equal(kBranches, GameLineManager::kMapStoryLines, {}, &BranchSpot::line);
}
static_assert(ShowsTheMapStoryLines(), "the map shows the story nodes that the timeline counts");
// The last chapter's second branch, which the story reaches by no node of its own: only a knot in the thread to ending
// 10, which nothing lights.
constexpr BranchSpot kLetGoFork{{8, 22}, 8, {8.19f, 2}};
constexpr float kForkSize = 24;
// By ending, from 1.
constexpr Vec2 kEndingCells[] = {{9.7f, 1.5f}, {9.7f, 0.5f}, {9.7f, -0.5f}, {9.7f, -1.5f}, {4, 2},
                                 {6, 3},       {7, 3},       {5, -3},       {8.19f, -3},   {8.19f, 3}};

struct NodeLook {
  std::string name;
  std::string caption;
  std::string title;
  // The frame's colour once the node is unlocked.
  Color lit;
  Vec2 cell;
};

TimeUILabelItem& AddItem(Node& map, const std::string& name, Vec2 size, const std::string& title, Vec2 cell) {
  Button& button = AddButton(map, name, At({0, 0}, size), title);
  Node& node = button.node();
  node.SetAnchors(anchor::kTopLeft, anchor::kTopLeft);
  // Counted from the anchors set above. Cell {6, 2} lands at x = 130 + 5 * 228 = 1270 and y = -420
  // + 2 * 120 = -180.
  node.SetAnchoredPosition(kFirstChapterAt + (cell - Vec2(1, 0)) * kGridPitch);
  auto& item = node.Add<TimeUILabelItem>();
  node.Add<CanvasGroup>();
  item.Btn = button;
  return item;
}

TimeUILabelItem& AddNode(Node& map, const NodeLook& look) {
  TimeUILabelItem& item = AddItem(map, look.name, kNodeSize, look.title, look.cell);
  Node& node = item.node();
  AddText(node, "Number", Whole({8, 6, 8, 52}), theme::kCaption.Sized(20), look.caption);
  item.MainText = CaptionOf(*item.Btn).SetFontSize(28).SetShrinkLimit(20);
  // The number has the top strip, 86 - 6 - 52 = 28 high, and the title the 86 - 34 - 8 = 44 below
  // it.
  item.MainText->node().Stretch({8, 34, 8, 8});
  item.UnlockImg = AddShape(node, "Frame", Whole(), kWhite, theme::kRadius).SetOutline(3);
  // A locked node stays readable, only dimmer.
  item.UnlockColors = {theme::kPencil, look.lit};
  item.LinePoint = node;
  // Points without size, anchored to the middle of the left and right edges, so they follow when
  // AddChapters widens a node.
  item.LinePoints = {AddBox(node, "In", At(anchor::kLeft, {0, 0}, {0, 0})),
                     AddBox(node, "Out", At(anchor::kRight, {0, 0}, {0, 0}))};
  // Comes last, once the text, the frame and its colours are wired.
  item.Setlcok(true);
  return item;
}

void AddChapters(Node& map, TimeLineUI& timeline) {
  for (int chapter = 1; chapter <= GameManager::kChapterCount; ++chapter) {
    TimeUILabelItem& item = AddNode(map, {fmt::format("Chapter{}", chapter), fmt::format("第 {} 章", chapter),
                                          script::kChapterTitles.at(chapter), theme::kAccent, Vec2(chapter, 0)});
    item.MainText->SetFont(Font::kSansBold);
    if (chapter == GameManager::kChapterCount) {
      // Its title is a whole sentence, and there is room to its right.
      item.node().SetWidth(kNodeSize.x + kLastChapterExtraWidth);
      // The extra 90 spreads to both sides of the centre. Moving the node 45 to the right puts its
      // left edge back in the grid.
      item.node().SetAnchoredPosition(item.node().AnchoredPosition() + Vec2(kLastChapterExtraWidth / 2, 0));
    }
    item.Part = item.MainIndex = chapter;
    timeline.MainLines.push_back(item);
  }
}

void AddBranches(Node& map, TimeLineUI& timeline) {
  for (const BranchSpot& spot : kBranches) {
    const auto [main, branch] = spot.line;
    // The caption drops the branch's last digit, so {4, 21} and {4, 22} both read "4-2", while the
    // node names keep the whole number.
    TimeUILabelItem& item =
        AddNode(map, {fmt::format("Branch{}-{}", main, branch), fmt::format("{}-{}", main, branch / 10),
                      script::kBranchTitles.at(spot.line), theme::kPaper, spot.cell});
    item.Part = spot.chapter;
    item.MainIndex = main;
    item.BranchIndex = branch;
    // ListOf has to know each line number in kBranches, as its result is dereferenced unchecked.
    timeline.ListOf(main)->push_back(item);
  }

  const BranchSpot& fork = kLetGoFork;
  const auto [main, branch] = fork.line;
  // Goes past AddNode, whose number and title would not fit in 24 by 24. The fields are therefore
  // set by hand here, and no points are added to LinePoints.
  TimeUILabelItem& item =
      AddItem(map, fmt::format("Branch{}-{}", main, branch), Vec2(kForkSize, kForkSize), "", fork.cell);
  item.node().Get<Image>()->SetColor(kClear);
  item.MainText = CaptionOf(*item.Btn);
  item.UnlockImg = AddShape(item.node(), "Knot", Whole(), kWhite, kForkSize / 2);
  // Both the same, so the knot looks alike locked and unlocked.
  item.UnlockColors = {theme::kThread, theme::kThread};
  item.LinePoint = item.node();
  item.Part = fork.chapter;
  item.MainIndex = main;
  item.BranchIndex = branch;
  item.Setlcok(true);
  timeline.ListOf(main)->push_back(item);
}

void AddEndings(Node& map, TimeLineUI& timeline) {
  for (int ending = 1; ending <= GameLineManager::AllEndCount; ++ending) {
    // kEndingCells begins with ending 1, hence the - 1, and needs a cell for each ending up to
    // AllEndCount.
    TimeUILabelItem& item = AddNode(map, {fmt::format("Ending{}", ending), fmt::format("结局 {}", ending),
                                          script::kEndingTitles.at(ending), theme::kFound, kEndingCells[ending - 1]});
    item.node().Get<Image>()->SetColor(theme::kInk);
    item.Part = ChapterBefore(ending);
    item.MainIndex = GameLineManager::kEndingLine;
    item.BranchIndex = ending;
    timeline.Ends.push_back(item);
  }
}

Node& AddMap(Node& screen) {
  // The clear shade catches drags that start between the nodes, and the mask cuts off what is
  // scrolled out of view.
  Node& view = AddShade(screen, kClear).node().SetMask(true);
  view.name = "View";
  // The shade filled the screen. Anchored to the middle of both sides, it keeps the full width but
  // is only as high as the map.
  view.SetAnchors(anchor::kLeft, anchor::kRight).SetHeight(kMapSize.y);
  // With both pivots in the corner, the map's origin is where it is scrolled to its start.
  view.SetPivot(anchor::kTopLeft).SetAnchoredPosition({0, kMapSize.y / 2});
  Node& map = AddBox(view, "Map", At(anchor::kTopLeft, {0, 0}, kMapSize));
  auto& scroll = view.Add<ScrollArea>();
  scroll.content = map;
  scroll.horizontal = true;
  scroll.vertical = false;

  // The connectors are the board's lines. Here they are only drawn, and let the pointer through.
  Node& connectors = AddBox(map, "Connectors", Whole());
  connectors.Add<CanvasGroup>(0.75f).catches_pointer = false;
  connectors.Add<LineUnitManager>().colors = {theme::kThread, theme::kThread};
  return map;
}

}  // namespace

TimeLineUI& BuildTimelineScreen(Node& screen) {
  auto& timeline = screen.Add<TimeLineUI>();
  Node& map = AddMap(screen);
  timeline.dragrect = map;
  AddChapters(map, timeline);
  AddBranches(map, timeline);
  AddEndings(map, timeline);

  // After the map, so the title and counters lie over it. They are plain texts, so a drag that
  // starts on them still reaches the map.
  Node& page = AddBox(screen, "Page", At({0, 0}, screen::kDesignSize));
  AddText(page, "Title", At(anchor::kTopLeft, {56, -20}, {400, 84}), theme::kTitle.Sized(56), "时间线", anchor::kLeft);
  timeline.EventText = AddText(page, "Events", At(anchor::kTopRight, {-330, -36}, {280, 60}), theme::kStrong);
  timeline.EndText =
      AddText(page, "Endings", At(anchor::kTopRight, {-40, -36}, {280, 60}), theme::kStrong.In(theme::kFound));
  return timeline;
}

void BuildTimeLineConnector(Node& node) {
  auto& line = node.Add<TimeLine>();
  // Starts without length. With the pivot at the left end, stretching or turning the bar leaves
  // that end in place.
  Node& bar = AddShape(node, "Bar", At({0, 0}, {0, line.lineWidth}), theme::kAccent).node().SetPivot(anchor::kLeft);
  line.LineUnit = bar;
  line.LineBtn = AddTapArea(bar, "TapArea", At(anchor::kLeft, {0, 0}, {0, 0}));
  // A child of the bar anchored at its centre, so it stays in the middle at any length or angle.
  line.DelectPivot = AddBox(bar, "Middle", At({0, 0}, {0, 0}));
  // The signs hang on the node and not on the bar, so the bar's length and angle do not carry them
  // along.
  line.SignA = AddShape(node, "SignA", At({0, 0}, {16, 16}), theme::kAccent, 8).node();
  line.SignB = AddShape(node, "SignB", At({0, 0}, {16, 16}), theme::kAccent, 8).node();
}

}  // namespace dravok
