#pragma once

namespace dravok {

class GameStart;
class Node;
struct GameLayers;

// The game scene's host and its entry.
GameStart& BuildGameHost(Node& root);

// The buttons in the top right corner, and the settings panel that one of them opens.
void BuildGameMenu(const GameLayers& layers);

}  // namespace dravok
