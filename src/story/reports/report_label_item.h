#pragma once

#include <array>

#include "board/units/label_item.h"
#include "engine/widgets/layout.h"

namespace dravok {

class ReportDrag;
class WhiteReportItemUI;

// A question of a white report, or one of its answers. A question hangs on a sign of the sheet, whose colour shows when
// an answer is over it and when it has been answered.
class ReportLabelItem : public LabelItem {
 public:
  // The label's own mark, which only answers show.
  Handle<Node> signObj;
  // The label is a question.
  bool IsMain = false;
  Handle<Image> SignImg;
  // Entry 0 is the sign's plain colour, entry 2 that of a highlighted or answered question.
  std::array<Color, 3> Signcolors;
  Handle<ReportDrag> reprotdrag;
  Handle<WhiteReportItemUI> m_ui;
  bool islock = false;
  Handle<Node> m_rt;
  // Fits the paper to the title, in rows of at most its `max_width`.
  Handle<FitToText> title_fit;

  void OpenSign(bool open) { signObj->SetActive(open); }
  // Makes the label the question of `sign`.
  void isMain(Handle<Image> sign);
  void SetUI(Handle<WhiteReportItemUI> ui) { m_ui = ui; }
  void SetSelectColor(bool open);
  // The question is answered: its pin takes the answered colour.
  void OpenLock();
  // Breaks the title into two rows about as long, none wider than `width` of the label's own units; 0 for one row.
  void WrapTitle(float width);

  void SetLine(Handle<Line> line) override;

 protected:
  void Created() override;
  void Leave() override;
  void Forget(Handle<Line> line) override;
};

}  // namespace dravok
