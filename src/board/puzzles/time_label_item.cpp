#include "board/puzzles/time_label_item.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace dravok {
namespace {

// The grip reaches this far beyond the label's centre, and this share of the way from there to the card's centre: the
// rest of the thread stays free for a tap that selects it.
constexpr float kGripBeyond = 64;
constexpr float kGripShare = 0.45f;
// Nearer than this to the card's centre, a finger would turn the hand wildly.
constexpr float kLeastReach = 120;
constexpr float kSettleSeconds = 0.2f;

float Scale(const Node& node) { return Length(node.LocalToWorld({1, 0}) - node.LocalToWorld({0, 0})); }

}  // namespace

void TimeLabelItem::Init(int id, bool isthink) {
  LabelItem::Init(id, isthink);
  Pionttype = std::stoi(args.at(0));
}

// A positive angle is a hand in the lower half of the dial.
void TimeLabelItem::Read(TimeClueItem& card, float angle) {
  const int hours = static_cast<int>(std::abs(angle) / 30);
  const int minutes = static_cast<int>(std::abs(angle) / 6);
  if (Pionttype == kHour) data = angle > 0 ? 8 - hours : MapTo12(hours + 9);
  if (Pionttype == kMinute) data = angle > 0 ? 45 - minutes : (minutes + 46) % 60;
  card.UpdateTime(Pionttype, data);
}

void TimeLabelItem::OnDragBegin() {
  HandLabel::OnDragBegin();
  if (const auto card = LinkedCard()) {
    reach_ = std::max(Length(Vec2(node().LocalPosition() - card->node().LocalPosition())), kLeastReach);
  }
}

// The handle has carried the label with the finger; a hand turns about its card instead, at the same distance.
void TimeLabelItem::OnDrag() {
  if (const auto card = LinkedCard(); card && node().Parent()) {
    const Vec2 centre(card->node().LocalPosition());
    const Vec2 out = node().Parent()->WorldToLocal(input::PointerPosition()) - centre;
    if (Length(out) > 1) node().SetLocalPosition(centre + out / Length(out) * reach_);
  }
  HandLabel::OnDrag();
}

// A finger lets go near a tick and means that tick, also when it stops a little short of it, where the hand still reads
// the one before. The hand is read once more, from within the stretch of that tick's value, and settles on the tick.
void TimeLabelItem::OnDragEnd() {
  const auto card = LinkedCard();
  if (!card) return;
  const float angle = ToolEx::PointToAngle(Vec2(node().LocalPosition()), Vec2(card->node().LocalPosition()));
  const float step = Pionttype == kHour ? 30 : 6;
  // Clockwise from twelve, where the hand stands; an hour reads from its tick on, a minute up to its tick.
  const float clockwise = std::fmod(630 - angle, 360.f);
  const float tick = std::round(clockwise / step) * step;
  const float within = tick + (Pionttype == kHour ? step : -step) / 2;
  Read(*card, std::remainder(-90 - within, 360.f));
  card->SettleHand(this, kSettleSeconds);
}

Handle<ItemUnit> TimeLabelItem::MeantFor(Vec2 point) {
  Handle<TimeLabelItem> nearest = this;
  for (const Handle<Node>& hit : PickAll(point)) {
    const Handle<TimeLabelItem> hand = hit->GetInParents<TimeLabelItem>();
    if (hand && hand->DistanceAlong(point) < nearest->DistanceAlong(point)) nearest = hand;
  }
  return nearest;
}

float TimeLabelItem::DistanceAlong(Vec2 point) const {
  const Vec2 tip(node().WorldPosition());
  const auto card = LinkedCard();
  if (!card) return Length(point - tip);
  const Vec2 centre(card->node().WorldPosition());
  const Vec2 along = tip - centre;
  const float share = std::clamp(glm::dot(point - centre, along) / std::max(glm::dot(along, along), 1.f), 0.f, 1.f);
  return Length(point - (centre + along * share));
}

// Lays the grip along the line to the card. Only a change is applied, so that a still clock draws nothing.
void TimeLabelItem::Tick() {
  if (!grip) return;
  const auto card = LinkedCard();
  const bool shown = card && !Leaving();
  if (grip->ActiveSelf() != shown) grip->SetActive(shown);
  if (!shown) return;
  const Vec2 to_card = node().WorldToLocal(Vec2(card->node().WorldPosition()));
  const float distance = Length(to_card);
  if (distance < 1) return;
  const Vec2 size{kGripBeyond + distance * kGripShare, kGripWidth / Scale(node())};
  const float degrees = std::atan2(to_card.y, to_card.x) * kDegreesPerRadian;
  const Vec2 start = -to_card / distance * kGripBeyond;
  const auto differs = [](Vec2 a, Vec2 b) { return Length(a - b) > 0.5f; };
  if (differs(grip->Size(), size)) grip->SetSize(size);
  if (std::abs(grip->Rotation() - degrees) > 0.1f) grip->SetRotation(degrees);
  if (differs(Vec2(grip->LocalPosition()), start)) grip->SetLocalPosition(start);
}

}  // namespace dravok
