/*
 * Follows the report by checking it every tick, so nothing has to notify the dock.
 */
#include "board/banner/banner_dock.h"

namespace dravok {

void BannerDock::Tick() {
  const bool beside = report && report->ActiveInHierarchy();
  node().SetAnchoredPosition({beside ? aside : 0, 0});
}

}  // namespace dravok
