#include "story/reports/report_drag.h"

#include "board/lines/line.h"
#include "board/units/drag.h"
#include "engine/app/screen.h"
#include "engine/time/tween.h"
#include "story/reports/report_label_item.h"
#include "story/reports/white_report_item_ui.h"

namespace dravok {
namespace {

Handle<ReportLabelItem> LabelAt(Vec2 point) {
  const Handle<Node> hit = Pick(point);
  return hit && hit->tag == "Item" ? hit->Parent()->Get<ReportLabelItem>() : nullptr;
}

// A report has no reset button, so a label that left the screen could never be answered. A push can carry one off, and
// so can a drag, since a mouse goes on dragging beyond the window's edge.
Vec2 OnScreen(const LabelItem& label, Vec2 place) {
  const Vec2 reach = (screen::CanvasSize() - label.BackRect->WorldRect().Size()) * 0.5f;
  return {std::clamp(place.x, -reach.x, reach.x), std::clamp(place.y, -reach.y, reach.y)};
}

}  // namespace

void ReportDrag::Started() { m_item = node().Get<ReportLabelItem>(); }

void ReportDrag::DragBegan(const PointerEvent& event) {
  ModifyNodeImageRaycast(false);
  node().BringToFront();
  offset = Vec2(node().WorldPosition()) - event.position;
}

void ReportDrag::Dragged(const PointerEvent& event) {
  SetDraggedPosition(event);
  // A quick finger goes from one label to the next without touching the paper between them.
  const Handle<ReportLabelItem> under = LabelAt(event.position);
  if (under == currentItem) return;
  Highlight(false);
  currentItem = under;
  Highlight(true);
}

void ReportDrag::DragEnded(const PointerEvent& /*event*/) {
  const Handle<ReportLabelItem> target = currentItem;
  Recycle();
  UpdateLineFrame();
  if (!target) return;
  if (target->IsMain == m_item->IsMain) {
    Bounce(target);
  } else {
    target->m_ui->SubmitChoose(m_item->IsMain ? target : m_item);
  }
}

void ReportDrag::Recycle() {
  currentItem = nullptr;
  ModifyNodeImageRaycast(true);
}

void ReportDrag::Highlight(bool open) {
  if (!currentItem || currentItem->IsMain == m_item->IsMain) return;
  ReportLabelItem& question = m_item->IsMain ? *m_item : *currentItem;
  if (!question.islock) question.SetSelectColor(open);
}

void ReportDrag::SetDraggedPosition(const PointerEvent& event) {
  node().SetWorldPosition(OnScreen(*m_item, event.position + offset));
}

void ReportDrag::UpdateLineFrame() {
  for (const Handle<Line>& line : m_line) line->DrawLine();
}

void ReportDrag::ModifyNodeImageRaycast(bool isOpen) {
  for (const Handle<Image>& image : images) image->catches_pointer = isOpen;
}

void ReportDrag::Bounce(Handle<ReportLabelItem> active) {
  const Handle<ReportDrag> pushed = active->reprotdrag;
  const Transform2D layer = node().Parent()->WorldTransform();
  const Vec2 aside(node().LocalPosition() + CalcBounceDestPos(node(), active->m_rt));
  const Vec3 place(layer.Unapply(OnScreen(*active, layer.Apply(aside))), 0);
  tween::MoveLocal(active->node(), place, 0.3f).OnComplete(pushed, [pushed] { pushed->UpdateLineFrame(); });
}

Vec3 ReportDrag::CalcBounceDestPos(Handle<Node> rt1, Handle<Node> rt2) { return Drag::CalcBounceDestPos(rt1, rt2); }

}  // namespace dravok
