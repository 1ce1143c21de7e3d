/*
 * Runs the game without a window for the benchmarks, painting into textures that drop what is
 * written to them. Construction brings the engine up, starts the game and runs a frame of no
 * length; after that, time passes only through Frame or the hand.
 */
#include "bench/game/measured_game.h"

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "drive/interpreter.h"
#include "engine/app/resources.h"
#include "engine/core/changes.h"
#include "engine/core/log.h"
#include "framework/core/singleton.h"
#include "scenes/screens.h"

namespace dravok::bench {
namespace {

class NoTexture : public Texture {
  void Write(int, int, const Bitmap&) override {}
};

}  // namespace

double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // 2 s and 500000 ns give 2000.5.
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

MeasuredGame::MeasuredGame() : painter_([](int, int) { return std::make_unique<NoTexture>(); }) {
  std::string folder = std::filesystem::temp_directory_path() / "dravok-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  data_folder_ = folder;
  SetLogSink([](LogLevel, std::string_view) {});
  engine_.emplace(EngineOptions{.data_folder = data_folder_});
  ResetSingletons();
  StartDravok();
  Frame(0);
}

MeasuredGame::~MeasuredGame() {
  // The engine must end before its data folder is removed from under it.
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(data_folder_, ignored);
}

void MeasuredGame::Play(const std::string& route) {
  // The route's own name lies in the routes folder, so that its includes are found there.
  const auto routes = std::filesystem::canonical(resources::Folder()).parent_path() / "tests/routes";
  std::istringstream lines(route);
  std::ostringstream answers;
  if (drive::Interpreter(hand, answers).PlayRoute(lines, routes / "bench")) return;
  throw std::runtime_error(answers.str().substr(answers.view().rfind("{\"ok\":false")));
}

int MeasuredGame::Frame(float seconds) {
  engine_->Step(seconds);
  // A frame in which nothing changed and the painter has nothing pending is not painted, and
  // answers 0.
  if (!changes::TakeRedraw() && !painter_.WantsAnotherFrame()) return 0;
  return painter_.PaintScene(Painter::Mode::kMoving).DrawCalls();
}

}  // namespace dravok::bench
