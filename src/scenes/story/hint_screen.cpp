/*
 * Builds two overlays that close with a button: the hint screen and a smaller help pop-up, which
 * share a heading and the rule below it. The hint screen's panel holds the hints with their answer
 * box and, laid over them, a hidden guide with the tutorial's pages. The rule and the close button
 * serve both, so they are built after the guide and stay on top of it.
 */
#include "scenes/story/hint_screen.h"

#include "scenes/kit/kit.h"
#include "scenes/story/guide_pages.h"
#include "story/guide/help_ui.h"
#include "story/guide/tip_ui.h"
#include "story/script/guide.h"

namespace dravok {

using namespace kit;

namespace {

constexpr float kPadding = 64;

Text& AddHeading(Node& panel, std::string title) {
  return AddText(panel, "Title", At(anchor::kTopLeft, {kPadding, -28}, {600, 64}), theme::kHeading, std::move(title),
                 anchor::kLeft);
}

void AddHeadingRule(Node& panel) {
  // Reads the panel's width, so the panel needs its size beforehand: 1408 gives a rule of 1280,
  // and 880 gives 752.
  AddShape(panel, "Rule", At(anchor::kTop, {0, -110}, {panel.Size().x - 2 * kPadding, 2}), theme::kEdge);
}

FullTip& AddAnswerBox(Node& panel) {
  Node& box = AddPanel(panel, "FullAnswer", At(anchor::kBottom, {0, theme::kMargin}, {1280, 128})).node();
  auto& answer = box.SetActive(false).Add<FullTip>();
  answer.YesBtn = AddButton(box, "Ask", At(anchor::kRight, {-24, 0}, {300, 80}), "查看完整提示", Look::kPrimary);
  AddText(box, "Prompt", Whole({36, 0, 0, 0}), theme::kBody.In(theme::kDim), "还是解不开？", anchor::kLeft);
  // The insets leave 1280 - 240 - 340 = 700 for the answer. The button takes 324 from the right,
  // so the two stay 16 apart.
  answer.AnswerText = AddText(box, "Answer", Whole({240, 0, 340, 0}), theme::kTitle.In(theme::kFound));
  return answer;
}

}  // namespace

TipUI& BuildHintScreen(Node& parent) {
  CanvasGroup& group = AddOverlay(parent, "Hints");
  AddShade(group.node());
  // On ink, the hints that are not due yet stay just readable.
  Node& panel = AddPanel(group.node(), "Panel", At({0, 0}, {1408, 860}), theme::kInk).node();
  Text& heading = AddHeading(panel, "提示");

  auto& screen = group.node().Add<TipUI>();
  screen.m_canvasgroup = group;
  // Handed over apart from the hints' text, since each guide page has its own title at the same
  // spot.
  screen.Heading = heading.node();
  screen.TipContentText =
      AddText(panel, "Text", Whole({kPadding, 150, kPadding, 24}), theme::kDocument.Sized(34), "", anchor::kTopLeft)
          .SetShrinkLimit(28);
  screen.FullTip = AddAnswerBox(panel);

  screen.GuideObj = AddPanel(panel, "Guide", Whole()).node().SetActive(false);
  // Pages are added in the order of the script, so Guides[n] is page n. They are not hidden one by
  // one here; only their parent is.
  for (int page = 0; page < std::ssize(script::kGuidePages); ++page) {
    screen.Guides.push_back(BuildGuidePage(*screen.GuideObj, page));
  }
  AddHeadingRule(panel);
  screen.CloseBtn = AddCloseButton(panel);
  return screen;
}

HelpUI& BuildHelpPopUp(Node& parent) {
  CanvasGroup& group = AddOverlay(parent, "Help");
  AddShade(group.node());
  Node& panel = AddPanel(group.node(), "Panel", At({0, 0}, {880, 420})).node();
  AddHeading(panel, "帮助");
  AddHeadingRule(panel);

  auto& help = group.node().Add<HelpUI>();
  help.canvasGroup = group;
  // Starts 14 below the rule, which lies at 110.
  help.ContentText = AddText(panel, "Text", Whole({kPadding, 124, kPadding, 32}), theme::kDocument).SetShrinkLimit(28);
  help.CloseBtn = AddCloseButton(panel);
  return help;
}

}  // namespace dravok
