#pragma once

#include <fmt/format.h>

#include "board/units/label_item.h"

namespace dravok {

// An ingredient, titled like "牛奶(7.5%)". It keeps the share that the dial last gave it.
class AmLabelItem : public LabelItem {
 public:
  float percentage = 0;
  // The title up to its bracket.
  std::string orginname;

  void SetMainText(const std::string& text) override {
    LabelItem::SetMainText(text);
    if (text.find('(') != text.npos) orginname = text.substr(0, text.find('('));
  }
  void OnUpdatePercentage(float value) {
    percentage = value;
    SetMainText(fmt::format("{}({}%)", orginname, value));
  }
  void OnRecycle() override {
    LabelItem::OnRecycle();
    percentage = 0;
  }
};

}  // namespace dravok
