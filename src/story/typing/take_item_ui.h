#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/time/sequence.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/core/single_mono.h"

namespace dravok {

class TextTool;

// Of the bubble's text and icon: black or white.
enum class ColorType { Drak, White };

// The monologue bubble: fades in, types some lines one after another, fades out and runs its caller's action. It
// speaks one monologue at a time and cannot be interrupted.
class TakeItemUI : public SingleMono<TakeItemUI> {
 public:
  Handle<CanvasGroup> ItemCavas;
  Handle<Text> TakeText;
  Handle<Image> SignImg;
  Handle<TextTool> textTool;
  // What the text lies on, and its colour by `ColorType`: either text must be readable under every camera tint.
  Handle<Image> BackImg;
  std::array<Color, 2> backcolors;
  bool takeing = false;

  // False, with no effect at all, while another monologue runs. `speed` is seconds a character; 0 is the default.
  bool Take(const std::vector<std::string>& content, Action action = nullptr, ColorType colorType = ColorType::White,
            float speed = 0);
  // For a monologue that carries the story on and so must not be lost: it waits for its turn.
  void TakeWhenFree(const std::vector<std::string>& content, Action action = nullptr,
                    ColorType colorType = ColorType::White, float speed = 0);
  void SetColorType(ColorType colorType);
  // The bubble is free again before the monologue's action runs.
  void CloseTake();

 private:
  struct Monologue {
    std::vector<std::string> content;
    Action action;
    ColorType color;
    float speed;
  };

  Sequence StartTake(std::vector<std::string> content, float speed);

  RunningSequence takeIe;
  Action backaction;
  std::deque<Monologue> waiting_;
};

}  // namespace dravok
