#include "scenes/story/typed_text.h"

#include "story/typing/text_tool.h"

namespace dravok {

using namespace kit;

TextTool& AddTypewriter(Text& text) {
  auto& typewriter = text.node().Add<TextTool>();
  typewriter.txtFile = text;
  // Just under three frames at 60 a second: a character always waits for a whole number of frames.
  typewriter.typeTimer = 0.048f;
  return typewriter;
}

Button& AddReadOnButton(Node& parent, const Spot& spot) {
  constexpr Vec2 kBeyondAnyScreen{4000, 4000};
  Button& button = AddTapArea(parent, "Next", spot);
  button.node().Get<Image>()->touch_margin = kBeyondAnyScreen;
  AddText(button.node(), "Caption", At({-16, 0}, {100, 44}), theme::kStrong.In(theme::kAccent).Sized(28), "继续");
  AddPicture(button.node(), "Icon", At({36, -1}, {28, 28}), "Pictures/story/chevron", theme::kAccent);
  button.node().SetActive(false);
  return button;
}

}  // namespace dravok
