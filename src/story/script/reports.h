#pragma once

#include <map>
#include <string>
#include <vector>

#include "story/script/lines.h"

// The five white reports. The titles of their questions and answers are rows of the label table.
namespace dravok::script {

// A report's pages. A page is its parts, each typed straight after the one before: the parts carry their own line
// breaks.
using ReportPages = std::vector<Lines>;

extern const ReportPages kReport1;  // Parts by page: 3, 2, 3, 1.
extern const ReportPages kReport2;  // 2, 3, 3, 3.
extern const ReportPages kReport3;  // 2, 2, 1, 3.
extern const ReportPages kReport4;  // 2, 2, 3, 2, 3.
extern const ReportPages kReport5;  // 3, 3, 2, 6, 3.

// The page that replaces the current one, by the id of the answer that rewrites it: one part for 2010, three for each
// of 2020 to 2022, 3032 to 3034 and 4013 to 4015.
extern const std::map<int, Lines> kRewrittenPages;

extern const std::string kReportTitle;     // The heading printed on every sheet.
extern const std::string kReportSubtitle;  // The small print under it.
extern const Lines kReportInstruction;     // Spoken at the first question of report 1.

}  // namespace dravok::script
