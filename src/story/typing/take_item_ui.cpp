#include "story/typing/take_item_ui.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/text/utf8.h"
#include "engine/time/tween.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

constexpr float kFadeSeconds = 0.2f;
// After each line, and once more before the bubble closes.
constexpr float kPauseSeconds = 0.5f;

}  // namespace

bool TakeItemUI::Take(const std::vector<std::string>& content, Action action, ColorType colorType, float speed) {
  if (takeing) return false;
  SetColorType(colorType);
  tween::ShowAndFade(ItemCavas, kFadeSeconds);
  takeIe = StartSequence(StartTake(content, speed));
  backaction = std::move(action);
  takeing = true;
  return true;
}

void TakeItemUI::TakeWhenFree(const std::vector<std::string>& content, Action action, ColorType colorType,
                              float speed) {
  if (!Take(content, action, colorType, speed)) waiting_.push_back({content, std::move(action), colorType, speed});
}

Sequence TakeItemUI::StartTake(std::vector<std::string> content, float speed) {
  for (const std::string& line : content) {
    TakeText->SetText("");
    textTool->StartTyp(line, nullptr, true, speed);
    // The line is given the time of its characters as written, escapes and tags among them.
    co_await Seconds{textTool->typeTimer * static_cast<float>(utf8::Length(line)) + kPauseSeconds};
    // Each character takes whole frames, so a slow device falls behind; the line must still be read to its end.
    if (!textTool->Typing()) continue;
    while (textTool->Typing()) co_await NextFrame{};
    co_await Seconds{kPauseSeconds};
  }
  co_await Seconds{kPauseSeconds};
  CloseTake();
}

void TakeItemUI::SetColorType(ColorType colorType) {
  if (colorType != ColorType::Drak && colorType != ColorType::White) return;
  const Color color = colorType == ColorType::Drak ? kBlack : kWhite;
  SignImg->SetColor(color);
  TakeText->SetColor(color);
  BackImg->SetColor(backcolors.at(static_cast<int>(colorType)));
}

void TakeItemUI::CloseTake() {
  TakeText->SetText("");
  tween::Fade(ItemCavas, 0, kFadeSeconds);
  takeing = false;
  RunGuarded(std::exchange(backaction, nullptr));

  // A monologue that the action has started is part of the same thought, so those that wait go on waiting.
  if (takeing || waiting_.empty()) return;
  Monologue next = std::move(waiting_.front());
  waiting_.pop_front();
  Take(next.content, std::move(next.action), next.color, next.speed);
}

}  // namespace dravok
