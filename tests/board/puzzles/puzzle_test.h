#pragma once

#include "board/puzzles/pass_key_manager.h"
#include "board/units/item_unit.h"
#include "engine/text/utf8.h"
#include "story/story_test.h"

namespace dravok {

// The real game scene and tables, with only the units that a puzzle needs on the board.
class PuzzleTest : public StoryTest {
 protected:
  using StoryTest::StoryTest;

  static Vec2 Where(Handle<ItemUnit> unit) { return Vec2(unit->node().WorldPosition()); }

  // Drags a hand or a handle to an angle from its card, in degrees clockwise from the top.
  void Turn(int label, int card, float degrees) {
    const Vec2 way(std::sin(degrees / kDegreesPerRadian), std::cos(degrees / kDegreesPerRadian));
    const Handle<ItemUnit> hand = Board().FindLabelUnit(label);
    Drag(Where(hand), Where(Board().FindClueUnit(card)) + way * 260.f);
    Wait(0.5f);
  }

  static void SetKey(int label, std::string_view code) {
    PassKeyManager::Instance()->AddPassKeys(label, utf8::Characters(code));
  }
};

}  // namespace dravok
