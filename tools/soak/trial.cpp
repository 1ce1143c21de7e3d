#include "soak/trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "drive/finisher.h"
#include "engine/app/files.h"
#include "engine/core/log.h"
#include "soak/random_play.h"

namespace dravok::soak {
namespace {

namespace fs = std::filesystem;
using namespace drive;

constexpr int kLastChapter = 8;

// All that is left of a killed game is its data folder, and most points of a route leave the same as the one before.
// The trials are processes of their own, so each leaves its mark beside that folder.
bool FirstToLeaveTheseSaves(int chapter) {
  const fs::path data = Engine::Current().DataFolder();
  std::size_t sum = static_cast<std::size_t>(chapter);
  for (const fs::path& file : fs::directory_iterator(data)) sum += std::hash<std::string>()(files::Read(file).value());
  return fs::create_directory(data.string() + ".tried." + std::to_string(sum));
}

// Chance alone seldom solves a puzzle. The finisher carries the story on, and is stopped in the middle of what it does.
void PlayOnAWhile(Finisher& finisher, Hand& hand, int glances) {
  struct Enough {};
  hand.after_wait = [&glances] {
    if (--glances < 0) throw Enough();
  };
  try {
    finisher.Finish(kLastChapter);
  } catch (const Enough&) {
  }
  hand.after_wait = nullptr;
}

void Run(const Trial& trial, Hand& hand) {
  Dice dice(trial.seed);
  Finisher finisher(hand, trial.seed);
  for (int left = trial.random_inputs; left > 0;) {
    const int burst = std::min(left, 1 + dice.Below(dice.OneIn(4) ? 200 : 30));
    PlayAtRandom(hand, dice, burst);
    left -= burst;
    if (left == 0) break;
    if (trial.kill && dice.OneIn(4)) {
      hand.Pause();
      hand.Restart();
    }
    PlayOnAWhile(finisher, hand, dice.Below(200));
  }
  // On the menu, as in the opening, it is 0.
  const int chapter = std::max(ReadGameState().chapter, 1);
  if (trial.kill) {
    hand.Pause();
    CheckSoundness(ReadGameState());
    if (!FirstToLeaveTheseSaves(chapter)) return;
    hand.Restart();
  }
  finisher.Finish(chapter + trial.chapters - 1);
}

[[noreturn]] void RunAndExit(const Trial& trial, Application& game, const fs::path& recording) {
  SetLogSink([](LogLevel, std::string_view line) {
    if (line.starts_with("fault: ")) std::cerr << line << '\n';
  });
  try {
    std::ofstream record(recording, std::ios::app);
    Hand hand(60, &record, &game);
    Run(trial, hand);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    _exit(1);
  }
  _exit(0);
}

}  // namespace

bool RunApart(const Trial& trial, Application& game, const fs::path& recording) {
  // The child plays in a copy: the folder itself stays this process's, and locked by it.
  const fs::path data = Engine::Current().DataFolder();
  const fs::path kept = data.string() + ".kept";
  fs::rename(data, kept);
  fs::copy(kept, data, fs::copy_options::recursive);
  const pid_t child = fork();
  if (child == 0) RunAndExit(trial, game, recording);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot run a trial");
  fs::remove_all(data);
  fs::rename(kept, data);
  if (WIFSIGNALED(status)) std::cerr << "crashed with signal " << WTERMSIG(status) << '\n';
  return status == 0;
}

}  // namespace dravok::soak
