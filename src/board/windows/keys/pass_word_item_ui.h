#pragma once

#include <string>
#include <vector>

#include "board/windows/item_ui_base.h"
#include "engine/widgets/text.h"

namespace dravok {

// A wheel of digits, which two buttons turn.
class PassItem : public Component {
 public:
  Handle<Button> UpBtn;
  Handle<Button> DownBtn;
  Handle<Text> NumTx;
  int NumIndex = 0;
  std::vector<std::string> Content{"0", "1", "2", "3", "4", "5", "6", "7"};

  void Init() { NumIndex = 0; }
  void Init(std::vector<std::string> contetn);
  int MaxIndex() const { return static_cast<int>(Content.size()); }
  void UpClick() { Turn(-1); }
  void DownClick() { Turn(1); }

 private:
  void Started() override;
  void Turn(int steps);
};

// The window of a password card: a row of wheels. No card of the story is of that kind, and nothing reads them.
class PassWordItemUI : public ItemUIBase {
 public:
  std::vector<Handle<PassItem>> PassItems;
};

// A password window without wheels.
class PassItemUI : public ItemUIBase {};

class PassKeyItem : public Component {};

}  // namespace dravok
