/*
 * Builds the node trees of the board's cards, labels and threads, and registers them as templates
 * under the names at the end. The cards share BuildBlankCard, which returns a framed face for the
 * caller to fill with rows. The builders store the parts they make in the fields of the item's
 * component, so that component has to be on the node first. Card and label bodies start fully
 * transparent, and whoever shows them raises the alpha of their CanvasGroup.
 */
#include "scenes/board/unit_bodies.h"

#include "board/lines/line.h"
#include "board/units/clue_item.h"
#include "board/units/clue_key_item.h"
#include "board/units/clue_schedule_item.h"
#include "board/units/drag.h"
#include "board/units/label_item.h"
#include "conversations/side/side_window_item.h"
#include "engine/app/resources.h"
#include "framework/widgets/button_extension.h"
#include "scenes/board/window_frame.h"
#include "scenes/kit/kit.h"

namespace dravok {
namespace {

using kit::At;
using kit::Whole;

constexpr float kFrameWidth = 2;
constexpr float kPadding = 15;
constexpr theme::TextStyle kCardTitle = theme::kStrong.Sized(25);
constexpr theme::TextStyle kCardCaption = theme::kCaption.Sized(17);
constexpr theme::TextStyle kLabelTitle = theme::kBody.In(theme::kInk).Sized(16);

// The line of a card's face that is `y` above its middle.
kit::Spot Row(const Node& face, float y, float height, float indent = 0) {
  // The indent is taken off the width as well, so a row still ends kPadding short of the right
  // edge: a face 200 wide with an indent of 28 gives a row from 43 to 185, 142 wide.
  return At(anchor::kLeft, {kPadding + indent, y}, {face.Size().x - 2 * kPadding - indent, height});
}

// A long title stays on one line and may shrink from 25 to the caption's 17.
Text& AddCardTitle(Node& face, std::string content = "") {
  return kit::AddText(face, "Title", Row(face, -7, 36), kCardTitle, std::move(content), anchor::kLeft)
      .SetWrap(false)
      .SetShrinkLimit(kCardCaption.size);
}

// A tab behind the card's top edge.
void AddBadge(ClueItem& card, Vec2 size) {
  // The rail has no size and marks a point on the top edge, half a kCardSize.x from the left edge
  // whatever the card's width. On a card 100 wider than usual its x is -50, so the badge keeps its
  // distance from the left.
  Node& rail = kit::AddBox(card.node(), "BadgeRail", At({(kCardSize.x - size.x) / 2, size.y / 2}, {0, 0}));
  // BuildBlankCard has to run first: index 1 puts the rail after the shadow and before the frame,
  // which then covers the 4 units of the badge that reach below the edge.
  rail.SetSiblingIndex(1);
  card.StateImg =
      kit::AddShape(rail, "Badge", At(anchor::kBottomLeft, {ClueItem::kBadgeRestX, -4}, {78, 28}), kWhite, 3);
  card.Stateobj = card.StateImg->node();
  card.StateText = kit::AddText(*card.Stateobj, "State", Whole({0, 0, 0, 4}), theme::kBadge.Sized(17));
  card.statecolors = {theme::kDim, Color::Hex(0xCFCABA), theme::kAccent, theme::kFound};
}

void AddNewMark(LabelItem& label) {
  constexpr Vec2 kSize{36, 16};
  // NewObj is the mask that clips, and NewMaskObj below is the mark that moves inside it.
  label.NewObj = kit::AddBox(label.node(), "New", At({0, 0}, kSize)).SetPivot(anchor::kBottomLeft).SetMask(true);
  label.NewObj->SetActive(false);
  const kit::Spot spot = At(anchor::kBottomLeft, {LabelItem::kNewMarkHiddenX, 0}, kSize);
  label.NewMaskObj = kit::AddShape(*label.NewObj, "Mark", spot, theme::kAccent, 2).node();
  kit::AddText(*label.NewMaskObj, "Word", Whole({0, 0, 0, 1}), theme::kBadge.Sized(11.2f), "NEW").SetWrap(false);
}

void BuildKeyCard(Node& node) {
  auto& card = node.Add<ClueKeyItem>();
  Node& face = BuildBlankCard(card);
  // This card shows from the start, so it undoes the alpha of 0 that BuildBlankCard sets.
  node.Get<CanvasGroup>()->SetAlpha(1);
  card.SignText = kit::AddText(face, "Sign", Row(face, 25, 26), kCardCaption, "", anchor::kLeft);
  card.ContentText = AddCardTitle(face);
  card.ContentText->SetColor(theme::kAccent);
}

void BuildProgressCard(Node& node) {
  auto& card = node.Add<ClueScheduleItem>();
  Node& face = BuildBlankCard(card);
  node.Get<CanvasGroup>()->SetAlpha(1);
  card.MainText = kit::AddText(face, "Title", Row(face, 18, 36), kCardTitle, "调查进度", anchor::kLeft);
  card.ProgressText =
      kit::AddText(face, "Percentage", Row(face, 18, 36), kCardTitle.In(theme::kAccent), "0%", anchor::kRight);
  Node& track = kit::AddShape(face, "Track", Row(face, -22, 20), theme::kInk, 2).node();
  // The bar has no width yet, in keeping with the 0% above.
  card.ProgressRt = kit::AddShape(track, "Bar", At(anchor::kLeft, {0, 0}, {0, 20}), theme::kAccent, 2).node();
}

void BuildLine(Node& node) {
  auto& line = node.Add<Line>();
  line.LineUnit = kit::AddShape(node, "Thread", At({0, 0}, {0, Line::lineWidth}), theme::kThread, 2).node();
  // With the pivot at its left end, the thread can be lengthened or turned while that end stays in
  // place.
  line.LineUnit->SetPivot(anchor::kLeft);
  line.DelectPivot = kit::AddBox(*line.LineUnit, "Middle", At({0, 0}, {0, 0}));
  Node& area = kit::AddBox(*line.LineUnit, "Line", At(anchor::kLeft, {0, 0}, {0, 100}));
  line.LineBtn = area.Add<Button>();
  line.LineBtnExtension = area.Add<ButtonExtension>();
  // Invisible, but it gives the button a surface that catches the pointer.
  kit::AddShape(area, "Touch", Whole(), kClear).catches_pointer = true;
  // Index 0 is PinB and index 1 is PinA. Both hang from the line's node and not from the thread,
  // so they do not turn or stretch with it.
  for (int end = 0; end < 2; ++end) {
    constexpr float kPinHead = 14;
    line.pins[end] =
        kit::AddShape(node, end == 0 ? "PinB" : "PinA", At({0, 0}, {kPinHead, kPinHead}), theme::kThread, kPinHead / 2);
    line.pins[end]->node().SetActive(false);
  }
}

}  // namespace

Node& BuildBlankCard(ItemUnit& unit, Vec2 size, float radius) {
  Node& node = unit.node().SetSize(size);
  node.Add<CanvasGroup>(0.f);
  kit::AddShadow(node, At({0, 0}, size)).SetCornerRadius(radius);
  unit.colors = {theme::kEdge, theme::kAccent, theme::kFound, theme::kEdge};
  unit.LinePoint = node;

  Image& frame = kit::AddShape(node, "Card", At({0, 0}, size), unit.colors[0], radius);
  // The frame is what the pointer hits, so the tag sits here and not on the unit's own node.
  frame.catches_pointer = true;
  frame.node().tag = Drag::kUnitTag;
  // The fill is inset by the frame's width, and its radius is smaller by as much, so the visible
  // edge stays equally thick round the corners: a radius of 6 gives the fill 4.
  kit::AddShape(frame.node(), "Fill", Whole({kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth}), theme::kPanel,
                radius - kFrameWidth);
  unit.SelectImg = frame;
  node.Add<Drag>().images = {frame};
  return frame.node();
}

Node& BuildCardBody(ClueItem& card, Vec2 size) {
  Node& face = BuildBlankCard(card, size);
  card.canvasGroup = card.node().Get<CanvasGroup>();
  card.Btn = face.Add<Button>();
  AddBadge(card, size);

  const float top = size.y / 2 - 22;
  // All the icons are stacked on one spot, and their order here is their index in Iconimgs. The
  // spot runs from 14 to 36, and the text beside it starts at 15 + 28 = 43.
  for (const std::string icon : {"file", "chat", "think", "flash", "infer"}) {
    const kit::Spot spot = At(anchor::kLeft, {kPadding - 1, top}, {22, 22});
    card.Iconimgs.push_back(kit::AddPicture(face, icon, spot, "Pictures/Icons/" + icon, theme::kDim));
  }
  card.Icontext = kit::AddText(face, "Kind", Row(face, top, 26, 28), kCardCaption, "", anchor::kLeft);
  card.SignText = kit::AddText(face, "Sign", Row(face, top, 26), kCardCaption.In(theme::kFound), "", anchor::kRight);
  card.MainText = AddCardTitle(face);
  // The rule lies 14 above the bottom edge. Its colour is the last of those that BuildBlankCard
  // has set.
  card.SignImg = kit::AddShape(face, "Rule", Row(face, 14 - size.y / 2, 3), card.colors[3], 1.5f);
  return face;
}

Node& BuildLabelBody(LabelItem& label, Draggable draggable) {
  constexpr float kStripe = 4;
  // The width of 60 is provisional for the paper, which is fitted to its text below.
  const kit::Spot spot = At({0, 0}, {60, kLabelHeight});
  Node& node = label.node();
  node.Add<CanvasGroup>(0.f);
  label.colors = {theme::kPaper, theme::kAccent};
  label.LinePoint = node;
  label.ShadowRect = kit::AddShape(node, "Shadow", At({1, -2}, spot.size), theme::kShadow, 2).SetSoftness(6).node();
  // Added before the paper, so that the paper is drawn over it.
  AddNewMark(label);

  // The hairline keeps the paper apart from a paper-white board.
  label.SelectImg = kit::AddShape(node, "Paper", spot, label.colors[0], 2).SetBorder(0.6f, theme::kDim);
  Node& paper = label.SelectImg->node();
  // A key opens like a hand turns: both have the amber edge.
  label.stripecolors = {theme::kThread, theme::kAccent};
  label.StripeImg =
      kit::AddShape(paper, "Stripe", At(anchor::kLeft, {0, 0}, {kStripe, kLabelHeight}), theme::kThread, 1);
  label.Btn = kit::AddTapArea(node, "Label", spot);
  label.MainText = kit::AddText(label.Btn->node(), "Title", Whole({kStripe, 0, 0, 0}), kLabelTitle).SetWrap(false);
  FitToText& fit = paper.Add<FitToText>(label.MainText);
  fit.fit_width = true;
  fit.fit_height = false;
  // Room for the stripe and 16 more. Only the width follows the text, and it does not fall below
  // 48.
  fit.margin = {kStripe + 16, 0};
  fit.min_size = {48, 0};

  label.Btn->node().tag = Drag::kUnitTag;
  const Handle<Image> touch = label.Btn->node().Get<Image>();
  touch->touch_margin = {2, 5.5f};
  // A label that cannot be dragged lacks only this component: it keeps the tag and the enlarged
  // touch area.
  if (draggable == Draggable::kYes) node.Add<Drag>().images = {touch};
  return paper;
}

// Has to run before anything asks for these templates by name. The builders that take a component
// get it from a lambda that adds it to the node; the others add their own.
void RegisterBoardTemplates() {
  resources::RegisterTemplate("Item/ClueItem", [](Node& node) { BuildCardBody(node.Add<ClueItem>()); });
  resources::RegisterTemplate("Item/LabelItem", [](Node& node) { BuildLabelBody(node.Add<LabelItem>()); });
  resources::RegisterTemplate("Item/ClueKeyItem", BuildKeyCard);
  resources::RegisterTemplate("Item/ClueScheduleItem", BuildProgressCard);
  resources::RegisterTemplate("Item/Line", BuildLine);
  resources::RegisterTemplate("Item/SideWindLabelItem",
                              [](Node& node) { BuildSideLabelBody(node.Add<SideWindowItem>()); });
}

}  // namespace dravok
