#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

// What the player is shown on turning a page that has no feeling yet.
class ErrorPage : public Component {
 public:
  std::vector<Handle<Node>> items;

  void OpenItems() { StartSequence(ShowInTurn()); }
  void CloseItem() {
    for (const Handle<Node>& item : items) item->SetActive(false);
  }

 private:
  Sequence ShowInTurn() {
    for (const Handle<Node>& item : items) {
      item->SetActive(true);
      co_await Seconds{0.1f};
    }
  }
};

}  // namespace dravok
