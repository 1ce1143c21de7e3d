#pragma once

namespace dravok {

class Node;
class WhiteReportItemUI;

// A sheet in the middle of a paper-white screen, with room for the questions on either side.
WhiteReportItemUI& BuildReportWindow(Node& layer);

// The template "Item/ReportLabelItem".
void BuildReportLabel(Node& root);

}  // namespace dravok
