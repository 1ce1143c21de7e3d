#pragma once

#include <string>
#include <vector>

namespace dravok::drive {

// One thing to do on the way through a chapter. It is due while its card, in either layer, and its labels are on the
// board and its condition holds. The player goes to the layer, links just these labels and then plays the steps.
struct Goal {
  enum Layer { kShallow, kDeep, kEither };

  int card;
  Layer layer;
  // None leaves the card's links as they are.
  std::vector<int> labels;
  // Marks that must all hold: `c7` a card, `l201` a label, `f202` a story flag, and `!` before one for its absence.
  std::string condition;
  // Route verbs, parted by `;`. A goal without any is met once its labels are linked.
  std::string steps;
};

// In the order of the walkthrough; the first that is due comes next.
const std::vector<Goal>& GoalsOf(int chapter);

}  // namespace dravok::drive
