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
// Nearer than this to a tick, in degrees, a hand lies on it.
constexpr float kOnTick = 0.01f;

float Scale(const Node& node) { return Length(node.LocalToWorld({1, 0}) - node.LocalToWorld({0, 0})); }

}  // namespace

void TimeLabelItem::Init(int id, bool isthink) {
  LabelItem::Init(id, isthink);
  Pionttype = std::stoi(args.at(0));
}

// A positive angle is a hand in the lower half of the dial, and 0 a hand at nine o'clock. Between two ticks an hour
// reads the one before, clockwise, and a minute the one after. A hand that lies on a tick reads that tick, where the
// count of whole steps alone would read one hour less on the lower half and one minute more on the upper half: a
// minute hand at twelve would read 1, and a hand set on a tick would not read the time that it was set to.
void TimeLabelItem::Read(TimeClueItem& card, float angle) {
  const float step = Pionttype == kHour ? 30 : 6;
  const float ticks = std::round(angle / step);
  const bool on_tick = std::abs(angle - ticks * step) < kOnTick;
  const int steps = static_cast<int>(std::abs(angle) / step);
  if (Pionttype == kHour) {
    data = on_tick ? MapTo12(9 - static_cast<int>(ticks)) : angle > 0 ? 8 - steps : MapTo12(steps + 9);
  }
  if (Pionttype == kMinute) {
    data = on_tick ? (45 - static_cast<int>(ticks)) % 60 : angle > 0 ? 45 - steps : (steps + 46) % 60;
  }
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

// The hand rests on the tick of what it reads.
void TimeLabelItem::OnDragEnd() {
  const auto card = LinkedCard();
  if (!card) return;
  RefreshTime();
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
