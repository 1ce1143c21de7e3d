#pragma once

namespace dravok {

// What an answer does to the timeline and to the investigator's sanity. Most do nothing.
void ApplyReportAnswer(int answer);

}  // namespace dravok
