#pragma once

namespace dravok {

class UnitUIManager;
struct GameLayers;

// Everything that tells the story in the game scene: the monologue bubble, the cuts, the final choice, the endings,
// the stone's window and the reports. Call it when the windows' backdrop is there.
void BuildStage(const GameLayers& layers, UnitUIManager& windows);

// The stone card, the report label and the slides' atlas.
void RegisterStageTemplates();

}  // namespace dravok
