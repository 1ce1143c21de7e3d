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
  engine_.reset();
  EXPECT_EQ(FaultCount(), expected_faults_);
  SetLogSink(nullptr);
  if (!HasFailure()) return;
  for (std::size_t i = log_.size() - std::min<std::size_t>(log_.size(), 60); i < log_.size(); ++i) {
    std::cerr << log_[i] << '\n';
  }
}

void EngineTest::RestartEngine() {
  engine_.reset();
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
  input::QueuePress(screen::ToPixel(from));
  for (int i = 1; i <= 8; ++i) {
    Step();
    input::QueueMove(screen::ToPixel(Lerp(from, to, i / 8.f)));
  }
  Step();
  input::QueueRelease(screen::ToPixel(to));
  Step();
}

bool EngineTest::Logged(std::string_view fragment) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace dravok
