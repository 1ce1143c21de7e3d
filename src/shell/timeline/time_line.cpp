/*
 * Draws a bar between two nodes from their world positions. Init stores the ends and draws once;
 * Tick then redraws while ConnetIng is set and both ends exist. The connecting flag decides
 * whether a draw grows the bar by tween or sets its size at once. OnRecycle returns the line to
 * zero length and drops its ends.
 */
#include "shell/timeline/time_line.h"

#include <cmath>

#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"

namespace dravok {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kTapWidth = 50;

}  // namespace

void TimeLine::Created() {
  defalutline = {0, lineWidth};
  thisrect = LineUnit;
  img = LineUnit->Get<Image>();
  Btnthisrect = LineBtn->node();
  LineBtn->on_click.Add(this, [this] { LineOnclik(); });
}

void TimeLine::Tick() {
  if (!ConnetIng || !Aitem || !Bitem) return;
  DrawLine(nullptr);
  if (selecting) DelectFollow();
}

void TimeLine::Init(Handle<Node> a, Handle<Node> b, Action action) {
  Aitem = std::move(a);
  Bitem = std::move(b);
  DrawLine(std::move(action));
}

void TimeLine::DrawLine(Action action) {
  if (!Aitem || !Bitem) return;
  const Vec3 a = Aitem->WorldPosition();
  const Vec3 b = Bitem->WorldPosition();
  const Vec2 size{Length(a - b), lineWidth};
  SignA->SetWorldPosition(a);
  SignB->SetWorldPosition(b);
  // The bar starts at b and points to a. With a at (3, 4), b at (0, 0) and equal depth, it is 5
  // long and turned by about 53 degrees.
  LineUnit->SetRotation(std::atan2(a.y - b.y, a.x - b.x) * kDegreesPerRadian).SetWorldPosition(b);
  LineBtn->node().SetLocalPosition(Vec2(0, 0)).SetSize({size.x, kTapWidth});

  if (!connecting) {
    LineUnit->SetSize(size);
    return;
  }
  // Each draw while it grows starts another growth towards where the ends now are; the newest is the one that shows.
  tween::Size(LineUnit, size, kGrowSeconds).OnComplete(this, [this, action = std::move(action)] {
    RunGuarded(action);
    connecting = false;
  });
}

void TimeLine::Clear() {
  Aitem = Bitem = nullptr;
  itemA = itemB = {};
  ConnetIng = false;
  selecting = false;
}

void TimeLine::DelectFollow() {
  if (const auto board = UnitItemManager::Instance()) board->DelectObj->SetWorldPosition(DelectPivot->WorldPosition());
}

void TimeLine::OnRecycle() {
  ChangeColor(LineUnitManager::Instance()->colors[0]);
  // Has to come before Clear, which resets selecting and with it the sign that this line holds the
  // delete marker.
  if (const auto board = UnitItemManager::Instance(); board && selecting) board->CloseDelect();
  Clear();
  LineUnit->SetSize(defalutline);
  // Unless OnCreate sets this again, the next draw sizes the bar without growth.
  connecting = false;
}

}  // namespace dravok
