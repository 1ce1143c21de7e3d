#pragma once

#include <string>

#include "framework/screens/ui_base.h"

namespace dravok {

class MapItemUI;

// The panel of the progress map, which slides down from the top of the screen.
class MenuUI : public UIBase {
 public:
  static inline const std::string kName = "MenuUI";
  static constexpr float kAwayY = 450;

  Handle<MapItemUI> mapItemUI;
  Handle<Node> mapui;
  // Holds the button that opens the map.
  Handle<Node> mapsetobj;
  Handle<Button> mapBtn;
  Handle<Button> CloseMapBtn;

  // Lays the map out, once.
  void InitData();
  void OpenMapUI();
  void CloseMapUI();

 private:
  void Started() override;
};

}  // namespace dravok
