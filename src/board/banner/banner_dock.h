#pragma once

#include "engine/core/node.h"

namespace dravok {

// Holds the banners. Over the board they hang from the middle of the top edge; while a report is open they stand in the
// margin beside its sheet instead, since the heading of the sheet lies right under the top edge.
class BannerDock : public Component {
 public:
  Handle<Node> report;
  // From the middle of the screen to the middle of the margin.
  float aside = 0;

 private:
  void Tick() override;
};

}  // namespace dravok
