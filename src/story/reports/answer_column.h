#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace dravok {

class ReportLabelItem;

// Lays out the answers of a question, which stand in a column beside it on the side `sense` (1 right, -1 left): as
// near to where the report put them as they can be while they keep clear of the question and well away from the
// screen's edges. An answer too long for the room beside the question takes two rows.
void FitAnswerColumn(const ReportLabelItem& question, const std::vector<Handle<ReportLabelItem>>& answers, float sense);

}  // namespace dravok
