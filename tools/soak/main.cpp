/*
 * Records the inputs of a route in one game, then replays them line by line in a fresh one and
 * runs trials from points on the way. A trial happens in a child process, so the replay goes on
 * from where it stood. Failures are counted and their recordings kept, and the exit code is 0 only
 * if at least one trial ran and none failed.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <unordered_set>

#include "drive/interpreter.h"
#include "engine/core/log.h"
#include "soak/trial.h"

namespace dravok::soak {
namespace {

namespace fs = std::filesystem;

// A point of a route follows each input, and each so many glances of a player who waits.
constexpr int kWaitsBetweenPoints = 15;

// The routes of a folder are played in order, on one data folder.
std::set<fs::path> Parts(const fs::path& route) {
  // The set puts the parts in path order, which the directory iterator does not promise. The order
  // is that of text, so 10 comes before 2.
  if (!fs::is_directory(route)) return {route};
  return {fs::directory_iterator(route), fs::directory_iterator()};
}

// Replays routes, and runs a trial from their points. A point that several routes share is tried once.
class Sweep {
 public:
  Sweep() { fs::create_directories(work_); }
  // Trials leave through _exit, which skips this destructor, so a child does not remove the
  // folder.
  ~Sweep() { fs::remove_all(work_); }

  void Along(const fs::path& route) {
    // Must come before NewGame: both games use the same data folder, and the one inside Record is
    // gone once it returns.
    std::istringstream inputs(Record(route));
    drive::Application game = NewGame();
    drive::Hand hand(60, nullptr, &game);
    std::string played;
    int waits = 0;
    for (std::string line; std::getline(inputs, line);) {
      std::istringstream command(line);
      drive::Interpreter(hand, unheard_).Converse(command);
      played += line + '\n';
      // Of the wait lines only the 15th, 30th and so on are points, but the others are still
      // played and recorded.
      if (line.starts_with("wait") && ++waits % kWaitsBetweenPoints != 0) continue;
      if (points_.insert(std::hash<std::string>()(played)).second) TryPoint(game, played);
    }
  }

  Trial trial{.seed = 1};
  int every = 1;
  int trials = 0;
  int failures = 0;

 private:
  drive::Application NewGame() const {
    fs::remove_all(work_ / "data");
    return {{.data_folder = work_ / "data"}, ""};
  }

  std::string Record(const fs::path& route) {
    drive::Application game = NewGame();
    std::ostringstream inputs;
    drive::Hand hand(60, &inputs, &game);
    for (const fs::path& part : Parts(route)) {
      if (!inputs.view().empty()) hand.Restart();
      if (!drive::Interpreter(hand, unheard_).PlayRoute(part)) throw std::runtime_error(part.string() + " fails");
    }
    return inputs.str();
  }

  void TryPoint(drive::Application& game, const std::string& played) {
    // Points count from 1, as this one is already inserted. With every at 4 and seed 1, points 3,
    // 7 and 11 are tried.
    const std::size_t point = points_.size();
    if ((point + trial.seed) % every != 0) return;
    Trial here = trial;
    // Varies the random play from point to point: seed 2 at point 37 becomes 200037.
    here.seed = trial.seed * 100000 + static_cast<std::uint32_t>(point);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child appends to it.
    std::ofstream(work_ / "recording") << played;
    ++trials;
    if (RunApart(here, game, work_ / "recording")) return;
    ++failures;
    // Lies outside work_, which the destructor deletes.
    const fs::path kept = fs::temp_directory_path() / fmt::format("dravok-soak-{}-{}.route", getpid(), here.seed);
    fs::copy(work_ / "recording", kept, fs::copy_options::overwrite_existing);
    std::cerr << fmt::format("FAILED: seed {}, point {}; recording {}\n", trial.seed, point, kept.string());
  }

  const fs::path work_ = fs::temp_directory_path() / fmt::format("dravok-soak-{}", getpid());
  std::unordered_set<std::size_t> points_;
  // Has no buffer, so what is written to it is dropped.
  std::ostream unheard_{nullptr};
};

}  // namespace
}  // namespace dravok::soak

int main(int argc, char** argv) try {
  dravok::soak::Sweep sweep;
  std::vector<std::string> routes;
  CLI::App app("Disturbs the game at points all along the routes, and shows that the chapter can still be finished.");
  app.add_option("--seed", sweep.trial.seed, "Chooses the points and the random play");
  app.add_option("--every", sweep.every, "Try one point in so many")->check(CLI::PositiveNumber);
  app.add_option("--inputs", sweep.trial.random_inputs, "Random inputs from each point");
  app.add_flag("--kill", sweep.trial.kill, "Also pause, kill and continue the game");
  app.add_option("--chapters", sweep.trial.chapters, "Chapters to finish in the end");
  app.add_option("routes", routes, "Routes, or folders of them, that need none of the driver's options")->required();
  CLI11_PARSE(app, argc, argv);

  dravok::SetLogSink([](dravok::LogLevel, std::string_view) {});
  for (const std::string& route : routes) {
    sweep.Along(route);
    std::cerr << fmt::format("{}: so far {} trials, {} random inputs, {} failures\n", route, sweep.trials,
                             sweep.trials * sweep.trial.random_inputs, sweep.failures);
  }
  return sweep.trials > 0 && sweep.failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "dravok-soak: " << error.what() << '\n';
  return 1;
}
