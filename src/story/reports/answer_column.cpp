#include "story/reports/answer_column.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "story/reports/report_label_item.h"

namespace dravok {
namespace {

// From the screen's edges: canvas units, and as many pixels where a unit is less than one.
constexpr float kEdgeRoom = 40;
// Between the question and its answers, and between two answers one above the other.
constexpr float kGap = 24;
constexpr float kRowGap = 8;

Rect PaperOf(const ReportLabelItem& label) { return label.SelectImg->node().WorldRect(); }

}  // namespace

void FitAnswerColumn(const ReportLabelItem& question, const std::vector<Handle<ReportLabelItem>>& answers,
                     float sense) {
  if (answers.empty()) return;
  const Vec2 half = screen::CanvasSize() * 0.5f;
  const float edge_room = std::max(kEdgeRoom, kEdgeRoom / screen::PixelsPerUnit());
  // Distances from the middle of the screen, outward on the column's side.
  const Rect asked = PaperOf(question);
  const float inner = std::max(sense * asked.min.x, sense * asked.max.x) + kGap;
  const float outer = half.x - edge_room;

  float widest = 0;
  for (const Handle<ReportLabelItem>& answer : answers) {
    const Rect paper = PaperOf(*answer);
    if (paper.Size().x > outer - inner) {
      const float units = paper.Size().x / answer->BackRect->Size().x;
      answer->WrapTitle((outer - inner) / units);
    }
    widest = std::max(widest, PaperOf(*answer).Size().x);
  }
  // The screen's edge comes first: a question that the player has dragged outward must not send its answers off it.
  const float middle = sense * answers.front()->node().WorldPosition().x;
  const float farthest = outer - widest / 2;
  const float x = sense * std::min(std::max(std::min(middle, farthest), inner + widest / 2), farthest);

  // Two rows may need more room than the report leaves between one answer and the next.
  std::vector<float> ys, heights;
  for (const Handle<ReportLabelItem>& answer : answers) {
    ys.push_back(answer->node().WorldPosition().y);
    heights.push_back(PaperOf(*answer).Size().y);
  }
  float spread = 1;
  for (std::size_t i = 1; i < ys.size(); ++i) {
    const float apart = ys[i - 1] - ys[i];
    if (apart > 0) spread = std::max(spread, ((heights[i - 1] + heights[i]) / 2 + kRowGap) / apart);
  }
  const float centre = (ys.front() + ys.back()) / 2;
  float top = -half.y, bottom = half.y;
  for (std::size_t i = 0; i < ys.size(); ++i) {
    ys[i] = centre + (ys[i] - centre) * spread;
    top = std::max(top, ys[i] + heights[i] / 2);
    bottom = std::min(bottom, ys[i] - heights[i] / 2);
  }
  float shift = std::min(0.f, half.y - edge_room - top);
  shift = std::max(shift, -half.y + edge_room - bottom);

  for (std::size_t i = 0; i < answers.size(); ++i) answers[i]->node().SetWorldPosition(Vec2{x, ys[i] + shift});
}

}  // namespace dravok
