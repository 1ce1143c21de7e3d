/*
 * Starts, steps and shuts down the one running engine, most of whose state lives in the engine's
 * free modules and not in the object. The constructor finds the assets, claims the data folder and
 * resets those modules; Step then advances them in a fixed order. Settings are loaded at the start
 * and saved from Step and on a pause or resume.
 */
#include "engine/app/engine.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/files.h"
#include "engine/app/prefs.h"
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/core/changes.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/time/schedule.h"
#include "engine/widgets/layout.h"

namespace dravok {
namespace {

Engine* current = nullptr;

std::filesystem::path FindAssets(std::filesystem::path folder) {
  std::error_code ignored;
  // With no folder given, the assets are looked for beside the executable, whatever the working
  // directory is.
  if (folder.empty()) folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
  if (!std::filesystem::is_directory(folder / "Pictures", ignored)) {
    throw std::runtime_error("the game's assets are missing from " + folder.string());
  }
  return folder;
}

void LayOut() {
  // A size found in one pass can change a stretched child, which the next pass lays out again.
  for (int pass = 0; pass < 3 && changes::TakeLayout(); ++pass) RunGuarded([] { RebuildLayout(scenes::Root()); });
}

}  // namespace

Engine::Engine(EngineOptions options) : data_folder_(std::move(options.data_folder)) {
  if (current) throw std::logic_error("there is one engine at a time");
  resources::Reset(FindAssets(std::move(options.assets_folder)));
  // This empties the list of paths that are not to be written, so it has to come before LeaveAlone
  // adds the data folder below.
  files::Reset();
  std::error_code error;
  std::filesystem::create_directories(data_folder_, error);
  if (error) LogError("cannot make the data folder " + data_folder_.string() + ": " + error.message());
  data_lock_.emplace(data_folder_);
  if (data_lock_->HeldElsewhere()) {
    LogWarning("another copy of the game uses " + data_folder_.string() + ", so this one saves nothing");
    files::LeaveAlone(data_folder_);
  } else if (!data_lock_->Failure().empty()) {
    LogWarning(fmt::format("cannot lock {}: {}; another copy of the game could write there as well",
                           (data_folder_ / FolderLock::kFile).string(), data_lock_->Failure()));
  }

  Lifecycle::Reset();
  scenes::Reset();
  clock::Reset();
  input::Reset();
  ResetFaultCount();
  random::Seed(options.seed);
  screen::SetPixelSize(options.screen_size);
  screen::SetBackground(kBlack);
  prefs::Load(data_folder_ / "Settings.json");
  // Set last, so that a constructor that throws leaves no current engine behind.
  current = this;
}

Engine::~Engine() {
  // The scene goes first, while `current` is still set, so that code run by its destruction can
  // still reach the engine; what is left scheduled is dropped afterwards.
  Lifecycle::DestroyScene(false);
  schedule::ClearCalls();
  schedule::ClearSequences();
  schedule::ClearTweens();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Step(float seconds) {
  clock::Advance(seconds);
  input::Dispatch();
  Lifecycle::RunStartSteps();
  Lifecycle::RunTicks();
  schedule::RunCalls();
  schedule::RunSequences();
  schedule::RunTweens();
  LayOut();
  Lifecycle::DestroyDoomed();
  scenes::ChangeIfAsked();
  // Destruction and a scene change come after the first layout, so whatever layout they ask for is
  // settled within the same frame.
  LayOut();
  // Not while a slider is being dragged: each write is synced.
  if (!input::PointerHeld()) prefs::Save();
}

void Engine::SetPaused(bool paused) {
  Lifecycle::SendPause(paused);
  // Unlike Step, this saves even while the pointer is held.
  prefs::Save();
}

void Engine::OpenLink(const std::string& url) const {
  LogInfo("opening " + url);
  if (link_opener) link_opener(url);
}

}  // namespace dravok
