#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/text.h"

namespace dravok {

class TimeUILabelItem;
struct GameLineData;

// The timeline screen: the story as a map of chapters, branches and endings. It lights the nodes that any playthrough
// has reached, counts them, and a moment later draws the connectors.
class TimeLineUI : public Component {
 public:
  using Nodes = std::vector<Handle<TimeUILabelItem>>;

  Nodes MainLines;
  Nodes Branch_1, Branch_2, Branch_3, Branch_4, Branch_5, Branch_6, Branch_7, Branch_8;
  Nodes Ends;
  Handle<Node> dragrect;
  Handle<Text> EndText;
  Handle<Text> EventText;
  int EndCount = 0;
  int BranchCount = 0;

  // The list that holds the nodes of a main number, or null.
  Nodes* ListOf(int main);

  void LoadData();
  void UpdateCompleteData();
  void CreateMainLine();
  void BoundConnect();
  void EndConnect();
  // Puts the dragged map back at its origin.
  void Recycle();

 private:
  void Started() override;
  void Light(const GameLineData& record);
};

}  // namespace dravok
