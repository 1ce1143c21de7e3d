#include "scenes/story/monologue_bubble.h"

#include "scenes/story/typed_text.h"
#include "story/typing/take_item_ui.h"
#include "story/typing/text_tool.h"

namespace dravok {

using namespace kit;

TakeItemUI& BuildMonologueBubble(Node& layer) {
  Node& root = AddBox(layer, "Monologue", At(anchor::kBottom, {0, 28}, {1240, 104}));
  auto& bubble = root.Add<TakeItemUI>();
  bubble.ItemCavas = root.Add<CanvasGroup>(0.f);
  bubble.ItemCavas->catches_pointer = false;

  bubble.backcolors = {theme::kSheet, theme::kShade.WithAlpha(0.94f)};
  bubble.BackImg = AddShape(root, "Back", Whole(), bubble.backcolors[1], theme::kRadius)
                       .SetBorder(theme::kEdgeWidth, theme::kEdge.WithAlpha(0.6f));
  // A quotation mark, not the chevron of the read-on button: a monologue goes on by itself and takes no taps.
  bubble.SignImg = AddPicture(root, "Sign", At(anchor::kLeft, {30, 0}, {38, 38}), "Pictures/story/voice");
  const theme::TextStyle style{Font::kSerif, 33, kWhite, 1.3f};
  bubble.TakeText = AddText(root, "Line", Whole({84, 6, 32, 6}), style, "", anchor::kLeft).SetShrinkLimit(26);
  bubble.textTool = AddTypewriter(*bubble.TakeText);
  // A monologue goes on by itself, rests only half a second after each line and cannot be read again, so the story's
  // own lines type at a pace that a slow reader can read along with: five characters a second, each waiting a whole
  // number of frames at 30, 60 and 120 a second.
  bubble.textTool->typeTimer = 0.2f;
  return bubble;
}

}  // namespace dravok
