#pragma once

namespace dravok {

class Node;

void BuildAchievementsScreen(Node& screen);

// "Item/AchieveItem": one row.
void BuildAchieveItem(Node& node);

}  // namespace dravok
