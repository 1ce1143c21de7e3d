#pragma once

namespace dravok {

class Node;

// The game scene's layers, back to front. Each fills the screen and catches nothing by itself.
struct GameLayers {
  Node& board;
  // The buttons around the board, and the memory panel.
  Node& hud;
  // The detail windows over their backdrop, and the white reports.
  Node& windows;
  // The monologue bubble, the banners and the guide: readable above an open window.
  Node& voice;
  // Interludes, dialogues, chapter cards, the final choice and the endings, over a curtain that hides all of the above
  // from the first of them to the end of the last.
  Node& cuts;
  // Settings, hints and help.
  Node& menus;
  // The yes/no dialog and the loading dialogue.
  Node& dialogs;
};

void BuildGameScene(Node& root);

}  // namespace dravok
