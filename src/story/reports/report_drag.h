#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

namespace dravok {

class Line;
class ReportLabelItem;

// Moves a report label with the pointer. An answer dropped on a question, or a question on an answer, goes to the
// report; a label dropped on one of its own kind pushes that one aside.
class ReportDrag : public Component, public DragHandler {
 public:
  std::vector<Handle<Line>> m_line;
  // What catches the pointer. While the label is dragged they let it through, to find what lies underneath.
  std::vector<Handle<Image>> images;
  // The report label under the pointer.
  Handle<ReportLabelItem> currentItem;

  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  void UpdateLineFrame();
  void ModifyNodeImageRaycast(bool isOpen);
  void SetDraggedPosition(const PointerEvent& event);
  void Bounce(Handle<ReportLabelItem> active);
  // Where `rt2` is pushed to, from `rt1`.
  static Vec3 CalcBounceDestPos(Handle<Node> rt1, Handle<Node> rt2);

 private:
  void Started() override;
  // Lets go of what lies under the pointer, and lets the label catch the pointer again.
  void Recycle();
  void Highlight(bool open);

  // From the pointer to the label.
  Vec2 offset{0, 0};
  Handle<ReportLabelItem> m_item;
};

}  // namespace dravok
