/*
 * Registers the shared command-line options on the app and checks the screen size, both the
 * default and the one given.
 */
#include "scenes/launch.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "scenes/screens.h"

namespace dravok {
namespace {

constexpr int kLargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
  std::istringstream stream(text);
  int width = 0, height = 0;
  char times = 0;
  stream >> width >> times >> height;
  // Reading the last digits must reach the end of the text, so "1280x720p" is refused. "1280x"
  // reaches it too, but leaves the height at 0 and fails the range check.
  if (!stream.eof() || times != 'x' || std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
  }
  return {width, height};
}

}  // namespace

Launch::Launch(CLI::App& app, const std::string& default_size) {
  options.screen_size = ParseSize(default_size);
  app.add_option("--data", options.data_folder, "Folder of the saves and stored settings");
  app.add_option("--assets", options.assets_folder, "Folder of the assets");
  // The lambda keeps `this`, and the other options keep references to the fields, so this object
  // has to outlive the parsing.
  app.add_option_function<std::string>(
      "--size", [this](const std::string& size) { options.screen_size = ParseSize(size); },
      "Screen in pixels; " + default_size + " by default");
  app.add_option("--screen", screen, "Start on a screen that the story never opens; 'list' prints their names");
}

bool Launch::ListScreens() const {
  if (screen != "list") return false;
  for (const std::string& name : ScreenNames()) std::cout << name << '\n';
  return true;
}

}  // namespace dravok
