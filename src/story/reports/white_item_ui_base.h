#pragma once

#include "engine/core/component.h"
#include "engine/widgets/canvas_group.h"

namespace dravok {

// What the full-screen report windows share. One opens by `OnOpen`, then `InitData`.
class WhiteItemUIBase : public Component {
 public:
  Handle<CanvasGroup> canvasGroup;
  int m_id = 0;
  bool eventing = false;
  bool firstopenUI = true;

  virtual void OnOpen();
  // Runs `OnFristOpen` the first time.
  virtual void InitData(int id);
  virtual void OnFristOpen() {}
  virtual void OnUIunfold() {}
  virtual void OnClose() {}
  virtual void OnRecycle() {}
  virtual void OnItemDestroy() {}

  void Close() { OnClose(); }
};

}  // namespace dravok
