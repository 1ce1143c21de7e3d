#pragma once

#include <array>
#include <optional>

#include "board/windows/item_ui_base.h"

namespace dravok {

class SubwayMap;

// The window of the subway card. Three route labels under the card name the stations of the line that the player last
// picked: the first pick makes them, and a later one changes them when the window closes.
class SubwayUI : public ItemUIBase {
 public:
  Handle<SubwayMap> subwaymap;

  void OnFristOpen() override { OpenSubwayLine(1); }
  void OnClose() override;

  void OpenSubwayLine(int index);
  void LineBtnClick(int index) { OpenSubwayLine(index + 1); }
  void Recycle() {}
  void RefreshLabelItem(const std::array<int, 3>& ids);

 private:
  void Created() override;
  void CreateRouteLabel(int place, int id);

  // The stations that the route labels take at the close.
  std::optional<std::array<int, 3>> closerefreshcatch;
};

}  // namespace dravok
