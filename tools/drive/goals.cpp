/*
 * Holds the walkthrough of the chapters as data. Small builders turn recurring moves into goals,
 * and GoalsOf gathers them, with goals written out in full, in one table by chapter. Order
 * matters, since the first goal that is due comes next, so moving an entry can change the route. A
 * condition such as `!f201` retires its goal once the flag is set; a goal without one stays due
 * for as long as its card and labels are on the board.
 */
#include "drive/goals.h"

#include <fmt/format.h>

#include <map>

namespace dravok::drive {
namespace {

using enum Goal::Layer;

// `first` holds steps to play before the card is investigated: "spell 301 7314" for card 303 gives
// "spell 301 7314; investigate 303". When it is left out, the steps begin with "; ", which puts an
// empty step in front.
Goal Read(int card, Goal::Layer layer, std::vector<int> labels = {}, std::string condition = "",
          const std::string& first = "") {
  return {card, layer, std::move(labels), std::move(condition), fmt::format("{}; investigate {}", first, card)};
}

// The two reasons are given as the goal's labels, so they are linked before the steps start. That
// is why the steps open the card and press the button themselves; the Infer function of the puzzle
// verbs would make the links again.
Goal Infer(int card, int one, int other) {
  return {card, kEither, {one, other}, "", fmt::format("open {}; read-on 1; press @Confirm/Infer", card)};
}

// A label is itself again once it is cut from the thought card.
Goal Unthink(int label, const std::string& unless = "") {
  // Names no labels, so the card's links stay as they are until the unlink step cuts this one.
  // Unthink(20103, "!l229") is due while label 20103 is on the board and label 229 is not.
  return {203, kEither, {}, fmt::format("l{} {}", label, unless), fmt::format("unlink 203 {}", label)};
}

// `drink` is the label to link, while `name` is the caption that `ask` looks for in the chat.
// Replies are taken before the question and again after it.
Goal Serve(int card, int drink, const std::string& name) {
  return {card, kEither, {drink}, "", fmt::format("open {}; reply-on; ask {}; reply-on", card, name)};
}

// ShowLine(410, 413, "三号线") has the condition "c410 !l413": it waits for card 410 and drops out as
// soon as label 413 is on the board.
Goal ShowLine(int station, int label, const std::string& line) {
  return {406, kEither, {}, fmt::format("c{} !l{}", station, label), "open 406; press " + line};
}

// Both bounds are included, which makes eleven goals. Each depends on its own label alone, so the
// fragments may turn up in any order.
std::vector<Goal> Fragments() {
  std::vector<Goal> goals;
  for (int id = 4010; id <= 4020; ++id) {
    goals.push_back({7, kEither, {}, fmt::format("l{}", id), fmt::format("move label:{} card:7", id)});
  }
  return goals;
}

}  // namespace

const std::vector<Goal>& GoalsOf(int chapter) {
  // Has no condition and stands first in the chapters that use it, so it goes before all else
  // there while card 7 is on the board.
  const Goal stone{7, kEither, {}, "", "open 7"};
  const std::string ponder = "open 713; think 观察 思索";
  // Built at the first call and kept, so the returned reference stays valid. One card may have
  // several goals, told apart by flags or labels: in chapter 3, card 310 is read with the clock at
  // 10 15 until flag 31001 is set, and at 7 3 until flag 31003 is. Entries with empty steps only
  // link their labels, such as the clock's hands 308 and 309 to card 311, so that a later goal can
  // turn them.
  static const std::map<int, std::vector<Goal>> goals{
      {0, {}},
      {1,
       {stone,
        {1, kEither, {}, "!f10000", "press card:1"},
        Read(2, kShallow, {}, "!l1"),
        Read(4, kDeep, {1}, "!l2"),
        Read(2, kShallow, {2}, "!c6"),
        {6, kEither, {1, 2}, "", "open 6; reply-on; ask 格洛克 余弹"}}},
      {2,
       {stone,
        // Once the drive has told of the bag, the bag seen as not shining may stand in for the dark one.
        Unthink(20103, "!l229"),
        Unthink(227),
        Unthink(222),
        Read(201, kShallow, {}, "!f201"),
        Read(202, kShallow, {}, "!f202"),
        Read(206, kDeep, {202}, "!f2062"),
        {203, kEither, {203}, "!c1", "open 203; think 思索"},
        {203, kEither, {20303}, "!c1", "open 203; think 思索"},
        Read(202, kShallow, {216}, "!c1"),
        // The bag gives its label only as the recording's first tip.
        {201, kShallow, {}, "c1 !f900221", "move card:1 card:201; press 已插入 已插入 @Marker+背包 11:30"},
        Read(207, kDeep, {219, 201, 221}),
        Read(210, kShallow, {215}, "!f21001", "spell 215 #574"),
        Infer(211, 229, 233),
        {203, kEither, {201}, "l229 !l233 !l235", "open 203; think 观察"},
        Infer(211, 229, 20103),
        Infer(211, 230, 234),
        Read(212, kDeep, {235, 236, 231})}},
      {3,
       {stone,
        Read(303, kShallow, {301}, "!f22001", "spell 301 7314"),
        Read(306, kDeep, {306}, "!f306"),
        Read(307, kDeep, {304}, "!f310"),
        Read(304, kShallow, {301, 302, 307}, "", "spell 301 4318"),
        {311, kEither, {308, 309}, "c301", ""},
        Read(310, kShallow, {}, "!f31001", "clock 311 10 15"),
        Read(310, kShallow, {}, "!f31003", "clock 311 7 3"),
        Infer(301, 310, 311),
        Read(312, kDeep, {314}, "!f309"),
        Read(313, kDeep, {312}, "!f31302"),
        Read(302, kShallow, {316, 314, 317})}},
      {4,
       {Read(401, kShallow), Read(403, kShallow), Read(404, kEither, {401, 402}), Read(404, kEither, {401, 40202}),
        Read(404, kEither, {40102, 402}), Read(404, kEither, {40102, 40202}), Read(407, kEither, {401}),
        Read(407, kEither, {40102}), ShowLine(408, 408, "一号线"), Read(408, kEither, {408}),
        ShowLine(410, 413, "三号线"), Read(410, kEither, {413}), ShowLine(411, 416, "二号线"),
        Read(411, kEither, {416})}},
      {5, Fragments()},
      {6,
       {{602, kEither, {308, 309}, "", ""},
        Read(601, kEither, {}, "", "clock 602 10 30"),
        {605, kEither, {601, 604}, "!f600101", ""},
        Read(606, kShallow, {604}, "!f600101", "dial 605 27"),
        Serve(604, 605, "美式咖啡"),
        {609, kEither, {}, "!f6001", "open 609; reply-on"},
        Read(603, kEither, {609}, "!f6012"),
        {605, kEither, {601, 604, 602}, "!f600104", ""},
        Read(606, kShallow, {604, 602}, "!f600104", "dial 605 8"),
        Serve(609, 606, "拿铁咖啡"),
        Read(608, kDeep, {610, 613}, "!f6016"),
        {605, kEither, {601, 604, 602, 603}, "!f600102", ""},
        Read(606, kShallow, {604, 602, 603}, "!f600102",
             "dial 605 8; unlink 605 604; dial 605 22; unlink 605 602; dial 605 16.5"),
        Serve(613, 607, "摩卡咖啡"),
        Read(615, kEither),
        Infer(616, 623, 624),
        Infer(616, 620, 621),
        Infer(616, 627, 626),
        Infer(616, 628, 621),
        Infer(616, 629, 622),
        Infer(616, 630, 631),
        Infer(616, 632, 625),
        {617, kEither, {}, "", "open 617; reply-on"}}},
      {7,
       {stone,
        Read(704, kDeep, {701}, "", "spell 701 KAVU"),
        Read(705, kDeep, {}, "!f705"),
        Read(707, kDeep, {}, "!f707"),
        Read(708, kDeep, {706}, "!f70802"),
        {713, kEither, {702, 705}, "", ponder},
        {713, kEither, {703, 705}, "", ponder},
        {713, kEither, {702, 708}, "", ponder},
        Read(701, kShallow, {708, 711, 703}),
        Read(702, kShallow, {701}, "f70502", "spell 701 MIPT"),
        Read(715, kEither),
        Read(716, kEither, {}, "!f716"),
        Read(717, kEither, {}, "!f717"),
        Read(718, kEither, {}, "!f718"),
        Read(720, kEither, {712, 713, 714}),
        Read(719, kEither)}},
      {8,
       {{7, kEither, {}, "", "press card:7"},
        Read(802, kEither, {}, "!f802"),
        Read(803, kShallow, {801}),
        Read(809, kDeep)}},
  };
  // Throws std::out_of_range for a chapter that has no entry.
  return goals.at(chapter);
}

}  // namespace dravok::drive
