#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/app/folder_lock.h"
#include "engine/core/math.h"

namespace dravok {

struct EngineOptions {
  std::filesystem::path data_folder;
  // Empty for the game's own.
  std::filesystem::path assets_folder;
  std::uint64_t seed = 1;
  Vec2 screen_size{1920, 1080};
};

// The running application: the scene's tree, the clock and everything timed by it. There is one at a time, and the
// free functions of the engine act on it. It knows no window: whoever owns it steps it and draws it.
class Engine {
 public:
  // Throws when the assets folder is missing. A second copy of the game on one data folder says so and saves nothing.
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // One frame: input, start steps, per-frame steps, delayed calls, sequences, tweens, layout, destruction, scene
  // change.
  void Step(float seconds);
  // The application goes to the background, or comes back.
  void SetPaused(bool paused);

  void Quit() { quit_asked_ = true; }
  bool QuitAsked() const { return quit_asked_; }
  const std::filesystem::path& DataFolder() const { return data_folder_; }
  void OpenLink(const std::string& url) const;

  int target_frame_rate = 60;
  // Set by a back end that has a browser to open.
  std::function<void(const std::string&)> link_opener;

 private:
  std::filesystem::path data_folder_;
  std::optional<FolderLock> data_lock_;
  bool quit_asked_ = false;
};

}  // namespace dravok
