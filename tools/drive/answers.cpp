/*
 * Turns what is seen on the screen, and the state of the game, into JSON. Both answers are read
 * afresh at each call, and the ordered JSON type keeps the fields in the order in which they are
 * written here.
 */
#include "drive/answers.h"

#include <cmath>

#include "drive/game_state.h"
#include "drive/sight.h"

namespace dravok::drive {
namespace {

// Left, top, width and height, each rounded on its own: from 10.4 to 20.8 gives 10 and a width of
// 10, though 20.8 alone would round to 21.
Json ToJson(const Rect& rect) {
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

}  // namespace

Json LookAnswer() {
  Json answer{{"texts", Json::array()}, {"controls", Json::array()}};
  for (const SeenText& seen : SeeTexts()) {
    answer["texts"].push_back({{"text", seen.text}, {"rect", ToJson(seen.rect)}, {"fits", seen.fits}});
  }
  for (const SeenControl& seen : SeeControls()) {
    Json control{{"path", seen.path}, {"text", seen.text}, {"at", {std::lround(seen.at.x), std::lround(seen.at.y)}},
                 {"tap", seen.tap},   {"drag", seen.drag}, {"rect", ToJson(seen.rect)}};
    // These keys are left out when there is no value, whereas `ending` in the other answer is then
    // null.
    if (seen.card) control["card"] = *seen.card;
    if (seen.label) control["label"] = *seen.label;
    answer["controls"].push_back(std::move(control));
  }
  return answer;
}

Json StateAnswer() {
  const GameState state = ReadGameState();
  return {{"scene", state.scene},   {"chapter", state.chapter}, {"main_step", state.main_step},
          {"step", state.step},     {"sanity", state.sanity},   {"memory", state.memory},
          {"cards", state.cards},   {"labels", state.labels},   {"lines", state.lines},
          {"flags", state.flags},   {"nodes", state.nodes},     {"ending", state.ending ? Json(*state.ending) : Json()},
          {"strays", state.strays}, {"faults", state.faults}};
}

}  // namespace dravok::drive
