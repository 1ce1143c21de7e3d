#pragma once

#include <string>
#include <vector>

namespace dravok {

// The screens that the story never opens, for `--screen`.
std::vector<std::string> ScreenNames();

// Registers the templates and scenes with the running engine and asks for the first scene: the menu, or the screen of
// that name. Throws on an unknown name.
void StartDravok(const std::string& screen = "");

}  // namespace dravok
