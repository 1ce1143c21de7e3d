/*
 * Reads commands line by line, carries them out through the player and its hand, and writes the
 * answers. Converse and PlayRoute both go through Run, which turns an exception into a refusal. An
 * include leads from Run back into PlayRoute, so routes can nest.
 */
#include "drive/interpreter.h"

#include <fmt/format.h>

#include <fstream>

#include "drive/answers.h"
#include "drive/game_state.h"
#include "drive/verbs.h"

namespace dravok::drive {
namespace {

constexpr int kDeepestInclude = 32;

// Braces evaluate from left to right, so x is read before y; the arguments of a plain function
// call have no such order.
Vec2 ReadPixel(Command& command) { return {command.Number(), command.Number()}; }

// Returns the answer's further fields.
Json CarryOut(Player& player, const std::string& name, Command& command) {
  if (name == "look") return LookAnswer();
  if (name == "state") return StateAnswer();
  if (name == "wait") {
    const float seconds = command.Number();
    if (seconds < 0) throw std::invalid_argument("time does not run backward");
    player.hand.Wait(seconds);
  } else if (name == "tap") {
    player.hand.Tap(ReadPixel(command));
  } else if (name == "drag") {
    const Vec2 from = ReadPixel(command);
    player.hand.Drag(from, ReadPixel(command));
  } else if (name == "key") {
    player.hand.Key(command.Word());
  } else if (name == "pause") {
    player.hand.Pause();
  } else if (name == "restart") {
    player.hand.Restart();
  } else if (name == "shot") {
    player.hand.Shot(command.Word());
  } else if (Verbs().contains(name)) {
    Verbs().at(name)(player, command);
  } else {
    throw std::invalid_argument("unknown command: " + name);
  }
  return Json::object();
}

void Write(std::ostream& out, const Json& answer) {
  // Broken UTF-8 is replaced instead of throwing, and the flush lets a program at the other end
  // read each answer at once.
  out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

bool Interpreter::Converse(std::istream& commands) {
  bool all_passed = true;
  // `&=` does not short-circuit, so later lines still run after a failure. The empty path marks
  // commands that belong to no route.
  for (std::string line; std::getline(commands, line);) all_passed &= Run(line, {}, 0);
  return all_passed;
}

bool Interpreter::PlayRoute(const std::filesystem::path& file) {
  std::ifstream route(file);
  // The depth is tested before it is raised: the outermost file runs at 0, and an include that
  // would run at 33 is refused. This ends a circle of includes.
  if (!route || include_depth_ > kDeepestInclude) {
    Refuse(route ? file.string() + " includes itself" : "cannot read " + file.string());
    return false;
  }
  ++include_depth_;
  const bool passed = PlayRoute(route, file);
  --include_depth_;
  return passed;
}

bool Interpreter::PlayRoute(std::istream& route, const std::filesystem::path& name) {
  int line_number = 0;
  for (std::string line; std::getline(route, line);) {
    if (!Run(line, name, ++line_number)) return false;
  }
  return true;
}

bool Interpreter::Run(const std::string& line, const std::filesystem::path& route, int line_number) {
  Command command(line);
  if (command.AtEnd()) return true;
  try {
    const std::string name = command.Word();
    // The path is relative to the folder of the including route. The include line gets no answer
    // of its own, as the lines inside give theirs, and a failure there stops the outer routes
    // without a second refusal.
    if (name == "include") return PlayRoute(route.parent_path() / command.Word());
    Json answer{{"ok", true}};
    answer.update(CarryOut(player_, name, command));
    command.ExpectEnd();
    // Checked before the answer is written, so a command that leaves the game unsound gets a
    // refusal and not an "ok" as well.
    if (!route.empty()) CheckSoundness(ReadGameState());
    Write(answers_, answer);
    return true;
  } catch (const std::exception& error) {
    Refuse(route.empty() ? error.what()
                         : fmt::format("{}:{}: {}: {}", route.string(), line_number, line, error.what()));
    return false;
  }
}

void Interpreter::Refuse(const std::string& error) { Write(answers_, {{"ok", false}, {"error", error}}); }

}  // namespace dravok::drive
