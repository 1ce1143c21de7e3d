#pragma once

#include <array>

#include "board/units/label_item.h"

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

  void OpenSign(bool open) { signObj->SetActive(open); }
  // Makes the label the question of `sign`.
  void isMain(Handle<Image> sign);
  void SetUI(Handle<WhiteReportItemUI> ui) { m_ui = ui; }
  void SetSelectColor(bool open);
  void OpenLock();

  void SetLine(Handle<Line> line) override;
  void Recycle() override;

 protected:
  void Created() override;
  void Forget(Handle<Line> line) override;
};

}  // namespace dravok
