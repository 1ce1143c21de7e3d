#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/button.h"

namespace dravok {

// One of the board's sizes to choose from.
class ChooseSignItem : public Component {
 public:
  Handle<Button> Btn;
  Handle<Node> Signimg;  // Shown on the chosen one.
};

// The choice of the board's size, which is stored and takes effect at once.
class SizeItemUI : public Component {
 public:
  std::vector<Handle<ChooseSignItem>> ChooseItems;  // By size index.
  Handle<ChooseSignItem> currentItem;
  Handle<ChooseSignItem> lastItem;

  void InitData();
  void ChooseOnClick(int index);

 private:
  void Created() override;
  void Mark(int index);
};

}  // namespace dravok
