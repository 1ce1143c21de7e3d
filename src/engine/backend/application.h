#pragma once

#include <filesystem>

#include "engine/backend/display.h"
#include "engine/backend/mixer.h"

union SDL_Event;

namespace dravok {

class Engine;

// The engine as a player meets it: in a window, with sound, stepped by the real time and fed by mouse, finger and
// keys. Between frames it sleeps, and in the background it does nothing at all.
class Application {
 public:
  // Throws an error that says in one line what the machine lacks.
  explicit Application(Engine& engine);

  // The place that the system gives the game for its saves.
  static std::filesystem::path DefaultDataFolder();

  // Until the game, the player or the system ends it. The end is a pause first, as on a phone.
  void Run();

 private:
  void React(const SDL_Event& event);
  void SetBackgrounded(bool backgrounded);

  Engine& engine_;
  Display display_{Display::Kind::kWindow};
  mixer::Device sound_;
  bool backgrounded_ = false;
};

}  // namespace dravok
