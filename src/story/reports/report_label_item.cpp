/*
 * Adds what a report needs to a label: a question's sign and lock, a title that wraps, and a list
 * of lines kept in step with its drag handler, which redraws them once the label has moved.
 */
#include "story/reports/report_label_item.h"

#include <algorithm>

#include "board/lines/line.h"
#include "story/reports/report_drag.h"

namespace dravok {

void ReportLabelItem::Created() {
  LabelItem::Created();
  m_rt = node();
}

void ReportLabelItem::isMain(Handle<Image> sign) {
  SignImg = sign;
  IsMain = true;
}

void ReportLabelItem::SetSelectColor(bool open) { SignImg->SetColor(Signcolors[open ? 2 : 0]); }

void ReportLabelItem::OpenLock() {
  islock = true;
  SetSelectColor(true);
}

void ReportLabelItem::WrapTitle(float width) {
  // Rows of half the title and one character more: the break falls near the middle.
  const float halves = MainText->PreferredSize().x / 2 + MainText->FontSize() + title_fit->margin.x;
  MainText->SetWrap(width > 0);
  // A title 200 wide in size 20 with a margin of 10 gives halves = 130: a width of 160 then yields
  // 130, and one of 100 yields 100.
  title_fit->max_width = width > 0 ? std::min(width, halves) : 0;
  OnRefresh();
}

void ReportLabelItem::SetLine(Handle<Line> line) {
  LabelItem::SetLine(line);
  reprotdrag->m_line.push_back(line);
}

void ReportLabelItem::Forget(Handle<Line> line) {
  LabelItem::Forget(line);
  std::erase(reprotdrag->m_line, line);
}

void ReportLabelItem::Leave() {
  LabelItem::Leave();
  islock = false;
  IsMain = false;
  m_ui = nullptr;
}

}  // namespace dravok
