#pragma once

#include <vector>

#include "engine/core/math.h"

namespace dravok {

// The side of a question on which its answers stand.
enum class ChooseDir { Left, Right };

// A part of a report. Reports count from 1, pages and parts from 0.
struct ReportPart {
  int report;
  int page;
  int part;

  bool operator==(const ReportPart&) const = default;
};

// A question that a report asks when it has typed a part.
struct ReportQuestion {
  ReportPart after;
  // The question's label, then those of its one to three answers.
  std::vector<int> labels;
  int sign;
  Vec2 sign_position;
  Vec2 position;
  ChooseDir side;
};

// Every part asks a question, except that the last part of a page may simply end it.
const std::vector<ReportQuestion>& ReportQuestions();

}  // namespace dravok
