#pragma once

#include <string>
#include <vector>

#include "scenes/kit/kit.h"

namespace dravok {

// A dark backdrop that catches the pointer, with a title and a line of help in its top left corner.
void AddTitledBackdrop(Node& parent, std::string title, std::string help);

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
