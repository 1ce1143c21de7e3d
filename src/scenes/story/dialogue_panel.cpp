/*
 * Builds the dialogue panel: two mirrored speakers on a low panel, before a full-screen view of a
 * city. The root starts at TakeCut's lowered height, and the view and its pictures are inset by
 * the lowered and raised heights so that they fit the screen as the root moves. Every part is
 * handed to the TakeCut on the root, which is returned inactive.
 */
#include "scenes/story/dialogue_panel.h"

#include "engine/time/tween.h"
#include "engine/widgets/canvas_group.h"
#include "scenes/story/typed_text.h"
#include "story/cuts/take_cut.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

using namespace kit;

// Both speakers start in this dim tone. It is also the second of the dialogue's colors, after the
// paper tone, so the two uses stay in step.
constexpr Color kListening = Color::Hex(0x78828B);

// Fades its picture in each time it is shown: the dialogue itself appears at a stroke.
class Dawn : public Component {
  // The alpha goes back to 0 first; without that, a second showing would fade from 1 to 1 and
  // nothing would be seen.
  void Shown() override {
    const Handle<Image> picture = node().Get<Image>();
    picture->SetAlpha(0);
    tween::Fade(picture, 1, 1.2f);
  }
};

struct Speaker {
  Image& portrait;
  Text& name;
  Text& line;
};

// `sense` is -1 for the left half of the panel and 1 for the right.
Speaker AddSpeaker(Node& panel, std::string name, float sense, const std::string& picture) {
  // The left half spans -880 to -20, clear of the divider at 0 and of the panel's edge at -912.
  // Multiplying by `sense` mirrors it and puts the portrait on the outer side, with the text
  // towards the middle.
  Node& side = AddBox(panel, std::move(name), At({sense * 450, 18}, {860, 240}));
  return {
      AddPicture(side, "Portrait", At({sense * 335, 0}, {150, 150}), picture, kListening),
      AddText(side, "Name", At({-sense * 85, 72}, {630, 46}), theme::kStrong.In(kListening), "", anchor::kLeft),
      AddText(side, "Line", At({-sense * 85, -40}, {630, 160}), {Font::kSerif, 35, kListening, 1.45f}, "",
              anchor::kTopLeft)
          .SetShrinkLimit(28),
  };
}

}  // namespace

TakeCut& BuildDialoguePanel(Node& parent) {
  Node& root = AddBox(parent, "Dialogue", Whole()).SetActive(false).SetLocalPosition(Vec2{0, TakeCut::kLoweredY});
  auto& dialogue = root.Add<TakeCut>();
  dialogue.canvasgroup = root.Add<CanvasGroup>();
  dialogue.colors = {theme::kPaper, kListening};

  // The root is as large as the screen but hangs below it; the view covers the screen all the way up.
  Node& view = AddBox(root, "View", Whole({0, TakeCut::kLoweredY, 0, -TakeCut::kRaisedY}));
  // Lies under the cities, so that a picture still fading in comes up out of ink and not out of
  // the board.
  AddShade(view, theme::kInk);
  // The view is taller than the screen by raised minus lowered, and this top inset takes the same
  // amount off again. With -300 and 40, say, the view has 340 extra and the city keeps the lower
  // part, exactly one screen high, which meets the screen's edges once the root is raised.
  const Spot screen = Whole({0, TakeCut::kRaisedY - TakeCut::kLoweredY, 0, 0});
  const auto add_city = [&](std::string name, std::string picture) {
    Node& city = AddPicture(view, std::move(name), screen, std::move(picture)).node();
    city.Add<Dawn>();
    return Handle<Node>(city);
  };
  dialogue.skies = {{script::Sky::kRain, add_city("City", "Pictures/story/rain_city")},
                    {script::Sky::kSun, add_city("Morning", "Pictures/story/sun_city")}};

  Node& panel = AddPanel(root, "Panel", At({0, 54}, {1824, 324}), theme::kPanel.WithAlpha(0.96f)).node();
  AddShape(panel, "Divider", At({0, 30}, {2, 200}), theme::kEdge);
  const Speaker you = AddSpeaker(panel, "You", -1, "Pictures/story/speaker_you");
  const Speaker me = AddSpeaker(panel, "Me", 1, "Pictures/story/speaker_me");
  dialogue.YousignImg = you.portrait;
  dialogue.YounameText = you.name;
  dialogue.YoutakeText = you.line;
  dialogue.MysignImg = me.portrait;
  dialogue.MynameText = me.name;
  dialogue.MytakeText = me.line;
  dialogue.texttool = AddTypewriter(you.line);
  dialogue.NextBtn = AddReadOnButton(panel, At(anchor::kBottom, {0, 6}, {200, theme::kTouch}));
  return dialogue;
}

}  // namespace dravok
