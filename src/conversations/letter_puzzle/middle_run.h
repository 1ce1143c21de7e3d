#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

// Shows a run of `count` nodes around the middle of `row` and hides the others. Returns the run.
inline std::vector<Handle<Node>> ShowMiddleRun(const std::vector<Handle<Node>>& row, int count) {
  std::vector<Handle<Node>> run;
  for (int i = 0; i < std::ssize(row); ++i) {
    const bool taken = i >= std::ssize(row) / 2 - count / 2 && std::ssize(run) < count;
    row[i]->SetActive(taken);
    if (taken) run.push_back(row[i]);
  }
  return run;
}

}  // namespace dravok
