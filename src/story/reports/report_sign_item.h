#pragma once

#include "board/units/item_unit.h"

namespace dravok {

// A pin in a report's sheet: the far end of a question's line.
class ReportSignItem : public ItemUnit {
 private:
  void Leave() override { ChangeNormalState(); }
};

}  // namespace dravok
