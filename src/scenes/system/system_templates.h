#pragma once

namespace dravok {

class Node;

// The sound player, the pool root, the screen manager's pieces and the weather.
void RegisterSystemTemplates();

// What LoadManager shows between two scenes.
void BuildWaitingScene(Node& root);
// The game scene's camera, with the theme's tints.
void BuildCamera(Node& root);

}  // namespace dravok
