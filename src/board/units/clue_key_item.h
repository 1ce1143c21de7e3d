#pragma once

#include <string>

#include "board/units/item_unit.h"
#include "engine/widgets/text.h"

namespace dravok {

// A card that shows a key and a sign. It has no row in the tables, and the story never deals one.
class ClueKeyItem : public ItemUnit {
 public:
  Handle<Text> ContentText;
  Handle<Text> SignText;

  void SetContent(const std::string& content) { ContentText->SetText(content); }
  void SetSignText(const std::string& sign) { SignText->SetText(sign); }

 private:
  void Leave() override;
};

}  // namespace dravok
