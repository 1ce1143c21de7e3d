/*
 * Counts frames and works out their rate about once a second, while the label is rewritten on
 * every tick.
 */
#include "framework/debug/fps_gui.h"

#include <fmt/format.h>

#include "engine/time/clock.h"

namespace dravok {
namespace {

constexpr float kFontSize = 40;

}  // namespace

void FPSGUI::Created() { label->SetFontSize(kFontSize).SetColor(fontcolor); }

void FPSGUI::Tick() {
  currentTime += clock::Delta();
  ++framesNum;
  if (currentTime - lateTime >= 1) {
    // Divides by the time really passed, which can exceed a second: 60 frames in 1.2 seconds give
    // 50.
    fpsTime = framesNum / (currentTime - lateTime);
    lateTime = currentTime;
    framesNum = 0;
  }
  label->SetText(fmt::format("帧率（FPS） : {:.2f}", fpsTime));
}

}  // namespace dravok
