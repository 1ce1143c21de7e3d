#pragma once

namespace dravok {

class ItemUIBase;
class Node;
class UnitUIManager;

// Builds the windows below and hands them to the dispatcher.
void BuildPuzzleWindows(Node& layer, UnitUIManager& ui);
// The chip, the clock, the dial and their labels, a still's marker and a line of R's summary.
void RegisterPuzzleTemplates();

ItemUIBase& BuildKeyWindow(Node& layer);
ItemUIBase& BuildPasswordWindow(Node& layer);
ItemUIBase& BuildThoughtWindow(Node& layer);
ItemUIBase& BuildSanityWindow(Node& layer);
ItemUIBase& BuildDriveWindow(Node& layer);
ItemUIBase& BuildInferenceWindow(Node& layer);
ItemUIBase& BuildSubwayWindow(Node& layer);
ItemUIBase& BuildVideoWindow(Node& layer);
ItemUIBase& BuildRoleWindow(Node& layer);

void BuildChip(Node& node);
void BuildClock(Node& node);
void BuildDial(Node& node);
void BuildVideoMarker(Node& node);
void BuildSummaryLine(Node& node);

}  // namespace dravok
