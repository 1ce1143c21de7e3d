#pragma once

#include <string>

#include "board/windows/item_ui_base.h"

namespace dravok {

class SideWindowItem;
struct MsgData;

// A window that lists its card's labels at its side, and keeps that list in step when a thought changes one of them.
class SideListWindow : public ItemUIBase {
 public:
  // In the order of the labels.
  std::vector<Handle<SideWindowItem>> sidewinds;

  void OnClose() override { Recycle(); }

  void MsgFreshSide(const MsgData& data);
  void RefreshSideWind(int oldid, int newid, const std::string& content);
  static int GetThinkIndex(const TaskCfg* task);

 protected:
  void CreateSideWind();
  // For a window whose side labels follow the thought state: its labels' re-keys reach it while it is closed too.
  void ObserveSideRefreshes();
  // One frame later, the side labels are laid out afresh.
  Sequence DelayOne();
  virtual void Recycle();
};

}  // namespace dravok
