#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "drive/player.h"

namespace dravok::drive {

// Carries out commands and route verbs on the running game, and answers each with one line of JSON.
class Interpreter {
 public:
  Interpreter(Hand& hand, std::ostream& answers) : player_(hand), answers_(answers) {}

  // Plays on after a failed command. Returns whether none failed.
  bool Converse(std::istream& commands);
  // Stops at the first command that fails, or that leaves a fault or a stray unit, and names its file and line.
  bool PlayRoute(const std::filesystem::path& file);
  bool PlayRoute(std::istream& route, const std::filesystem::path& name);

 private:
  // `route` is empty outside a route.
  bool Run(const std::string& line, const std::filesystem::path& route, int line_number);
  void Refuse(const std::string& error);

  Player player_;
  std::ostream& answers_;
  int include_depth_ = 0;
};

}  // namespace dravok::drive
