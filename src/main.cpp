/*
 * Parses the command line, builds the engine, the application and the first screen in that order,
 * then runs the application.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "engine/app/engine.h"
#include "engine/backend/application.h"
#include "scenes/launch.h"
#include "scenes/screens.h"

int main(int argc, char** argv) try {
  using namespace dravok;

  CLI::App app("Dravok, a detective game.");
  Launch launch(app, "1280x720");
  // On a parse error or a help request, the macro returns from main by itself.
  CLI11_PARSE(app, argc, argv);
  if (launch.ListScreens()) return 0;
  if (launch.options.data_folder.empty()) launch.options.data_folder = Application::DefaultDataFolder();
  launch.options.seed = std::random_device()();

  Engine engine(launch.options);
  Application application(engine);
  StartDravok(launch.screen);
  application.Run();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "dravok: " << error.what() << '\n';
  return 1;
}
