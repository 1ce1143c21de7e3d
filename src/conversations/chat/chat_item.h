#pragma once

#include <array>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace dravok {

// A bubble of a chat: a line of the partner's, a reply on offer or a question of the player's.
class ChatItem : public Component, public IPoolable {
 public:
  Handle<Text> ContentText;
  // Only the player's bubbles have a button and a sign.
  Handle<Button> Btn;
  Handle<Image> ChooseSignImg;
  Handle<CanvasGroup> canvasGroup;
  // Which reply the bubble offers.
  int index = 0;
  // Of the sign: a reply, a question.
  std::array<Color, 2> colors{kBlack, kBlack};
  // Of the text: said, on offer.
  std::array<Color, 2> inks{kBlack, kBlack};

  void Init(int reply) { index = reply; }
  void Open() { tween::Fade(canvasGroup, 1, 0.5f); }
  // Fades out and returns to the pool.
  void Close();
  void Select(Action action);
  // A reply on offer takes taps and is drawn like the reply buttons, so that it cannot be taken for a said line.
  void Offer(bool offered);
  void SetAlreadg() { ChooseSignImg->SetColor(colors[1]); }
  void Recycle();

  void OnSpawn() override {}
  void OnRecycle() override { Recycle(); }
};

}  // namespace dravok
