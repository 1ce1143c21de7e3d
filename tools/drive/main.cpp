/*
 * Builds the game, a hand to work it and an interpreter from the command line, feeds them a route
 * file or standard input, and reports the outcome as the exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/application.h"
#include "drive/interpreter.h"
#include "drive/text_check.h"
#include "engine/core/action.h"
#include "scenes/launch.h"

int main(int argc, char** argv) try {
  using namespace dravok;

  CLI::App app("Plays Dravok without a window, from a route or from standard input.");
  Launch launch(app, "1920x1080");
  int fps = 60;
  bool check_texts = false;
  std::string record_file;
  std::string route;
  app.add_option("--seed", launch.options.seed, "Seed of every random draw");
  app.add_option("--fps", fps, "Frames in a second of game time")->check(CLI::Range(1, 1000));
  app.add_option("--record", record_file, "Write every input that was carried out to this file");
  app.add_flag("--check-texts", check_texts, "Fail at a text that does not fit its box or the screen");
  app.add_option("route", route, "File of commands");
  CLI11_PARSE(app, argc, argv);
  if (launch.ListScreens()) return 0;
  if (launch.options.data_folder.empty()) throw std::invalid_argument("--data is required");

  std::ofstream record;
  if (!record_file.empty()) record.open(record_file);
  // A stream that was never opened is still in a good state, so without --record this passes.
  if (!record) throw std::runtime_error("cannot write " + record_file);

  // The order of these objects matters: the hand points to the game and the interpreter refers to
  // the hand, and they are destroyed in reverse.
  drive::Application game(launch.options, launch.screen);
  drive::Hand hand(fps, record.is_open() ? &record : nullptr, &game);
  if (check_texts) hand.after_wait = [check = drive::TextCheck()]() mutable { check.Look(); };
  drive::Interpreter interpreter(hand, std::cout);
  const bool passed = route.empty() ? interpreter.Converse(std::cin) : interpreter.PlayRoute(route);
  // A conversation does not check for faults after each command, so one that was counted there
  // shows up in the exit code here.
  return passed && FaultCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "dravok-drive: " << error.what() << '\n';
  return 1;
}
