#pragma once

#include <string>
#include <vector>

#include "scenes/kit/kit.h"

namespace dravok {

class GameBase;

// A dark backdrop that catches the pointer, with a title and a line of help in its top left corner.
void AddTitledBackdrop(Node& parent, std::string title, std::string help);
// The title and the help alone, for a screen that has a backdrop of its own.
void AddHeading(Node& parent, std::string title, std::string help);

// The game's own scene without its story: nothing that happens in it may reach the player's saves. Returns its host,
// which takes some frames to start the pools.
GameBase& BuildStorylessGame(Node& root);

// A screen that fills its parent, with its "Frame".
template <class Screen>
Screen& AddScreen(Node& parent, std::string name) {
  Node& node = kit::AddBox(parent, std::move(name), kit::Whole());
  kit::AddBox(node, "Frame", kit::Whole());
  return node.Add<Screen>();
}

struct Offer {
  std::string caption;
  Action action;
};
// A row of buttons along the parent's bottom edge, for what no story is there to set off.
void AddOffers(Node& parent, const std::vector<Offer>& offers);

}  // namespace dravok
