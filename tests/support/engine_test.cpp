/*
 * Runs an engine inside a test, one frame at a time, and feeds it pointer events. Gestures queue
 * an event and then step, so press, moves and release each get a frame of their own. The log sink
 * is installed before the engine starts and removed after it ends, with the fault count checked in
 * between.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/app/screen.h"
#include "engine/input/input.h"

namespace dravok {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "dravok-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest(EngineOptions options) : options_(std::move(options)) {
  SetLogSink([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
  options_.data_folder = data_.Path();
  engine_ = std::make_unique<Engine>(options_);
}

EngineTest::~EngineTest() {
  // Ends before the check, so that faults and log lines of the shutdown still count. The sink
  // holds `this`, so it must be removed before the members go.
  engine_.reset();
  EXPECT_EQ(FaultCount(), expected_faults_);
  SetLogSink(nullptr);
  if (!HasFailure()) return;
  // With 200 lines this starts at 140; with 20, std::min keeps the unsigned difference at 0.
  for (std::size_t i = log_.size() - std::min<std::size_t>(log_.size(), 60); i < log_.size(); ++i) {
    std::cerr << log_[i] << '\n';
  }
}

void EngineTest::RestartEngine() {
  engine_.reset();
  // With 3 faults expected and 1 counted so far, 2 are left for the destructor's check.
  expected_faults_ -= FaultCount();
  engine_ = std::make_unique<Engine>(options_);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(1 / 60.f);
}

void EngineTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

void EngineTest::Tap(Vec2 point) {
  input::QueuePress(screen::ToPixel(point));
  Step();
  input::QueueRelease(screen::ToPixel(point));
  Step();
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
  std::vector<Vec2> path;
  for (int i = 0; i <= 8; ++i) path.push_back(Lerp(from, to, i / 8.f));
  DragAlong(path);
}

void EngineTest::DragAlong(const std::vector<Vec2>& path) {
  // `path` needs at least one point; with just one, this is a press and a release in place.
  input::QueuePress(screen::ToPixel(path.front()));
  for (std::size_t i = 1; i < path.size(); ++i) {
    Step();
    input::QueueMove(screen::ToPixel(path[i]));
  }
  Step();
  input::QueueRelease(screen::ToPixel(path.back()));
  Step();
}

bool EngineTest::Logged(std::string_view fragment) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace dravok
