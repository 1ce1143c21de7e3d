#pragma once

#include <any>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/config/table_rows.h"
#include "framework/screens/ui_base.h"

namespace dravok {

// The loading dialogue: it shows a text while an icon spins, and after a few seconds lets the player go on.
class LoadUI : public UIBase {
 public:
  static inline const std::string kName = "LoadUI";
  static constexpr const char* kWaitingSign = "loading...";
  static constexpr float kWaitingIconX = -110.5f;
  static constexpr float kWaitSeconds = 5;

  Handle<Image> BackImg;
  Handle<Node> IconObj;
  Handle<Text> ContentTx;
  Handle<Button> OpenBtn;
  Handle<Text> loadsignTx;
  float speed = 5;  // Degrees a frame.
  std::vector<LoadCfg> loadCfg;
  Handle<CanvasGroup> canvasGroup;
  float NextTime = kWaitSeconds;
  bool OpenNext = false;     // The player may go on.
  float Loadrotation = -90;  // The icon's angle at rest.

  using UIBase::OnOpen;
  void OnOpen(const std::any& arg) override;
  // `id` counts the table's rows from 1.
  void OpenLoad(int id);
  void CloseLoad();
  void Recycle();
  void StartLoadRatote() {}

 protected:
  void Created() override;

 private:
  void Started() override;
  void Tick() override;
};

}  // namespace dravok
