#pragma once

#include "engine/core/node.h"

namespace dravok {

// The game scene's entry. Once the host is ready it does what the menu asked for: it restores the level archive, opens
// a chapter, or plays the opening.
class GameStart : public Component {
 public:
  bool Skip = false;  // Start without the opening.
  Handle<Node> GuideUI;
  Handle<Node> InitObj;
  Handle<Node> InitText;

  void StartGame();
  void FirstGame();
  void StartGuide();
  // Shows the intro card.
  void FirstAction2();
  void BackFirst2() {}

 private:
  void Tick() override;
};

}  // namespace dravok
