/*
 * Turns touches, keys and waits into queued input with engine frames in between, so game time
 * passes in steps of equal length. Actions other than Shot write a line to the record in the words
 * that the interpreter reads, so a record can be played again as commands.
 */
#include "drive/hand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "drive/application.h"
#include "engine/app/engine.h"
#include "engine/backend/display.h"
#include "engine/backend/picture_files.h"
#include "engine/core/action.h"
#include "engine/input/input.h"

namespace dravok::drive {
namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kDragSeconds = 0.25f;
// A finger that rests before it lifts does not flick.
constexpr float kRestSeconds = 0.15f;

}  // namespace

Hand::Hand(int frames_per_second, std::ostream* record, Application* application)
    : run_frame([](float seconds) { Engine::Current().Step(seconds); }),
      frames_per_second_(frames_per_second),
      record_(record),
      application_(application) {}
// Defined here because the header only declares Display, and destroying the unique_ptr needs the
// whole type.
Hand::~Hand() = default;

// Gives at least one frame; otherwise a tap at 1 frame per second would round to 0 and be released
// with no frame after the press. At 60, 0.05 seconds make 3 frames.
int Hand::FramesIn(float seconds) const {
  return std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(frames_per_second_))));
}

void Hand::Step(int frames) {
  for (int i = 0; i < frames; ++i) run_frame(1 / static_cast<float>(frames_per_second_));
}

void Hand::Record(const std::string& line) {
  if (record_) *record_ << line << std::endl;
}

void Hand::Wait(float seconds) {
  Record(fmt::format("wait {}", seconds));
  // Returns early because FramesIn would make one frame even of zero seconds.
  if (seconds <= 0) return;
  Step(FramesIn(seconds));
  if (after_wait) after_wait();
}

void Hand::Tap(Vec2 pixel) {
  Record(fmt::format("tap {} {}", pixel.x, pixel.y));
  input::QueuePress(pixel);
  Step(FramesIn(kTapSeconds));
  input::QueueRelease(pixel);
  Step(1);
}

void Hand::Drag(Vec2 from, Vec2 to) {
  Record(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  input::QueuePress(from);
  const int moves = FramesIn(kDragSeconds);
  for (int move = 1; move <= moves; ++move) {
    // The frame comes before the move, so the press is taken in at its own place first. The last
    // move has the fraction 1 and ends exactly at `to`.
    Step(1);
    input::QueueMove(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
  }
  Step(FramesIn(kRestSeconds));
  input::QueueRelease(to);
  Step(1);
}

void Hand::Key(const std::string& name) {
  Record("key " + name);
  input::QueueKey(name);
  Step(2);
}

void Hand::Pause() {
  Record("pause");
  Engine::Current().SetPaused(true);
  Engine::Current().SetPaused(false);
  Step(1);
}

void Hand::Restart() {
  if (!application_) throw std::logic_error("this game cannot be restarted");
  // The count starts afresh with the game.
  if (FaultCount() > 0) throw std::runtime_error("a fault was counted");
  Record("restart");
  // The display is given up before the game is replaced; the next Shot opens a new one.
  display_.reset();
  application_->Restart();
}

void Hand::Shot(const std::filesystem::path& file) {
  // Opened late, so that a route without pictures needs no OpenGL.
  if (!display_) display_ = std::make_unique<Display>(Display::Kind::kOffscreen);
  WritePng(display_->Capture(), file);
}

}  // namespace dravok::drive
