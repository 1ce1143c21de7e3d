#include "conversations/side/side_window_item.h"

#include "board/units/label_item.h"
#include "engine/widgets/layout.h"
#include "framework/debug/debug_ex.h"

namespace dravok {
namespace {

constexpr float kSelectedScale = 1.7f;

}  // namespace

void SideWindowItem::Created() {
  if (btn) btn->on_click.Add(this, [this] { ClickEvent(); });
}

void SideWindowItem::Init(int id, const std::string& text, int insert, Handle<LabelItem> label) {
  Id = id;
  SetTitle(label ? label->content : text);
  insertid = insert;
  content = text;
  labelitem = label;
}

void SideWindowItem::OnThinkRefresh(int newID, const std::string& text) {
  Id = newID;
  SetTitle(text);
  tween::Tint(BackImg, colors[3], 0.1f).OnComplete(this, [this] { tween::Tint(BackImg, colors[2], 0.1f); });
}

void SideWindowItem::OnRecycle() {
  SetTitle("");
  OpenEnable(false);
  // The pool ends the spin and the flash where they stand; the next window must not find a tilted marker or a
  // flashing background.
  LabelImg->node().SetRotation(0);
  BackImg->SetColor(colors[2]);
}

void SideWindowItem::SetTitle(const std::string& title) {
  LabelTitleText->SetText(title);
  RebuildLayout(node());
}

void SideWindowItem::PlayAmintor() {
  DebugEX::Log("开始播放动画", node().name);
  anim.Kill();
  LabelImg->node().SetRotation(0);
  anim = tween::Rotate(LabelImg->node(), -360, 1.6f).SetEase(Ease::kLinear).SetLoops(-1);
  OpenEnable(true);
  ScaleTo(2, 0.3f).OnComplete(this, [this] { ScaleTo(kSelectedScale, 0.5f); });
}

void SideWindowItem::StopAmintor() {
  anim.Kill();
  OpenEnable(false);
  LabelImg->node().SetRotation(0);
}

void SideWindowItem::BigScanle() { ScaleTo(kSelectedScale, 0.3f); }

void SideWindowItem::Normalscanle() { ScaleTo(1, 0.3f); }

// The latest request wins, so that a label that has been let go does not swell again.
Tween SideWindowItem::ScaleTo(float scale, float seconds) {
  scaling_.Kill();
  return scaling_ = tween::Scale(node(), Vec3(scale, scale, 1), seconds);
}

}  // namespace dravok
