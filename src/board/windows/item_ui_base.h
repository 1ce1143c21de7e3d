#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"

namespace dravok {

class ClueItem;
class LabelItem;
struct TaskCfg;

// What every detail window shares: it opens with the labels linked to its card, fades and scales in, and gives the
// selection back to the board when it closes. An override calls the base's operation first.
class ItemUIBase : public Component {
 public:
  using Labels = std::vector<Handle<LabelItem>>;
  static constexpr Vec3 kClosedScale{0.8f, 0.8f, 1};

  Handle<Button> CloseBtn;
  // The parent of the side labels.
  Handle<Node> SideParent;
  Labels m_labelitems;
  Handle<CanvasGroup> canvasGroup;
  // For a card's window, the first entry of the card's `Event` list.
  int m_id = 0;
  Handle<ClueItem> m_clueitem;
  // While either is set the close button does nothing.
  bool eventing = false;
  bool CannotClose = false;
  bool firstopenUI = true;

  // A window opens by `OnOpen`, then `InitData`, which runs `OnFristOpen` the first time.
  virtual void OnOpen(const Labels& data);
  virtual void InitData(int id, Handle<ClueItem> item);
  virtual void OnFristOpen() {}
  // The opening animation has ended.
  virtual void OnUIunfold() {}
  // The window starts to close; it has faded out.
  virtual void OnClose() {}
  virtual void OnRecycle() {}
  virtual void OnItemDestroy() {}
  // The story event that the window fired has ended.
  virtual void OnEventEnd() {}
  // A card of the window's kind has left the board.
  virtual void OnDestroyUI() {}
  virtual void OnDestory() { node().Destroy(); }

  // Does nothing to a window that is closed or closing.
  void Close();
  const TaskCfg* GetTask() const;
  bool ContainLabel(int id) const;
  Handle<LabelItem> GetLabel(int id) const;

 protected:
  void Created() override;

 private:
  bool closing_ = false;
};

}  // namespace dravok
