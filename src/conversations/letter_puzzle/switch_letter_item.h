#pragma once

#include <string>

#include "engine/core/component.h"

namespace dravok {

class LetterItem;
struct SwitchLetterCfg;

// Makes a line show its next wording at each tap.
class SwitchLetterItem : public Component {
 public:
  // The switch's number.
  int ID = 0;
  int switchindex = 0;
  int maxswitch = 0;
  const SwitchLetterCfg* switchLetterCfg = nullptr;
  Handle<LetterItem> letterItem;

  void Init(int id, Handle<LetterItem> block);
  void SwitchBlock();
  // "0" stands for a line left blank.
  void HandlContent(const std::string& text);
};

}  // namespace dravok
