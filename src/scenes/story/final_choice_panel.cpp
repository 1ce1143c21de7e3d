/*
 * Builds the last choice as two stages on one hidden overlay: a question with yes and no, then a
 * resolve whose lines and answers appear in turn. Both stages fill the same ChooseUI, which has to
 * be on the overlay's node before either is built. Its objs list holds the order of the reveal, so
 * the order of building in BuildResolve matters.
 */
#include "scenes/story/final_choice_panel.h"

#include "scenes/kit/kit.h"
#include "story/cuts/choose_ui.h"
#include "story/script/final_choice.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kButtonSize{340, 92};

// A group that the second stage reveals in its turn.
CanvasGroup& AddRevealed(Node& stage, std::string name, float y, float height) {
  // Hidden twice over: a reveal has to activate the node as well as raise its alpha. Until then
  // its buttons take no taps.
  return AddBox(stage, std::move(name), At({0, y}, {1500, height})).SetActive(false).Add<CanvasGroup>(0.f);
}

Node& BuildQuestion(ChooseUI& choice) {
  Node& stage = AddBox(choice.node(), "Question", Whole());
  AddPicture(stage, "Stone", At({0, 250}, {300, 300}), "Pictures/stone");
  AddText(stage, "Text", At({0, -10}, {1400, 190}), theme::kNarration.Sized(46), script::kFinalQuestion);
  choice.YesBtn = AddButton(stage, "Yes", At({210, -290}, kButtonSize), script::kFinalYes, Look::kPrimary);
  choice.NoBtn = AddButton(stage, "No", At({-210, -290}, kButtonSize), script::kFinalNo);
  // This is the No button's own caption, so the button has to exist first.
  choice.LeaveText = CaptionOf(*choice.NoBtn);

  Text& warning =
      AddText(stage, "Warning", At({0, -165}, {1400, 60}), theme::kDocument.In(theme::kAccent), script::kFinalWarning);
  // Hidden only by being inactive; unlike the revealed groups, it is not given an alpha of 0.
  choice.Tip = warning.node().SetActive(false).Add<CanvasGroup>();
  return stage;
}

Node& BuildResolve(ChooseUI& choice) {
  Node& stage = AddBox(choice.node(), "Resolve", Whole());
  float y = 280;
  for (const std::string& line : script::kFinalLines) {
    CanvasGroup& group = AddRevealed(stage, "Line", y, 80);
    // Compares addresses, so an earlier line with the same words is not taken for the last. The
    // loop must go by reference, as a copy would never match.
    const bool question = &line == &script::kFinalLines.back();
    AddText(group.node(), "Text", Whole(), question ? theme::kTitle.Sized(54) : theme::kNarration, line);
    choice.objs.push_back(group);
    y -= 100;
  }

  // Clear of where the narration's read-on button was, so that a tap meant for it does not choose an ending.
  CanvasGroup& answers = AddRevealed(stage, "Answers", -150, kButtonSize.y);
  auto& row = AddStack(answers.node(), "Row", Whole(), Axis::kHorizontal, 56, anchor::kCenter);
  for (const std::string& label : script::kFinalYesLabels) {
    // The size is read before the button is added, so the names count from Yes1.
    const std::string name = "Yes" + std::to_string(choice.EndYess.size() + 1);
    choice.EndYess.push_back(AddButton(row.node(), name, At({0, 0}, kButtonSize), label, Look::kPrimary));
  }
  choice.objs.push_back(answers);

  // Kept out of objs, so it is not part of the sequence of lines and answers.
  choice.Surrender_canvas = AddRevealed(stage, "Surrender", -350, kButtonSize.y);
  choice.LetgoBtn = AddButton(choice.Surrender_canvas->node(), "LetGo", At({0, 0}, {420, 84}), script::kFinalLetGo);
  return stage;
}

}  // namespace

CanvasGroup& BuildFinalChoicePanel(Node& layer) {
  CanvasGroup& group = AddOverlay(layer, "FinalChoice");
  auto& choice = group.node().Add<ChooseUI>();
  AddShade(choice.node(), theme::kInk);
  AddPicture(choice.node(), "Light", At({0, 200}, {1500, 1100}), "Pictures/story/halo", theme::kAccent.WithAlpha(0.1f));
  // A braced list is evaluated from left to right, so the question is built first and is always
  // stage 0.
  choice.Chooses = {BuildQuestion(choice), BuildResolve(choice)};
  return group;
}

}  // namespace dravok
