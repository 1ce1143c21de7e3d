#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace dravok {
class Display;
}

namespace dravok::drive {

class Application;

// All that can be done to the running game: the only code of the driver that lets time pass or sends input. Positions
// are pixels.
class Hand {
 public:
  // `record` may be null, and `application` too for a hand that never restarts it.
  explicit Hand(int frames_per_second = 60, std::ostream* record = nullptr, Application* application = nullptr);
  ~Hand();

  void Wait(float seconds);
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  void Key(const std::string& name);
  void Pause();
  void Restart();
  void Shot(const std::filesystem::path& file);

  // Runs after every wait; optional.
  std::function<void()> after_wait;
  // Steps the engine. A benchmark puts its own here, to time each frame.
  std::function<void(float seconds)> run_frame;

 private:
  int FramesIn(float seconds) const;
  void Step(int frames);
  void Record(const std::string& line);

  int frames_per_second_;
  std::ostream* record_;
  Application* application_;
  std::unique_ptr<Display> display_;
};

}  // namespace dravok::drive
