#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "story/reports/report_questions.h"
#include "story/reports/white_item_ui_base.h"
#include "story/script/reports.h"

namespace dravok {

class ReportLabelItem;
class ReportSignItem;
class TextTool;

// A white report: a document that is typed part by part. After most parts a question is pinned to the sheet, and the
// player answers it by dragging one of the answers onto it. Closing the last page starts the report's sequel.
class WhiteReportItemUI : public WhiteItemUIBase {
 public:
  using ChooseDir = dravok::ChooseDir;

  Handle<Text> TitleText;
  Handle<Text> SubTitleText;
  Handle<Text> ContentText;
  Handle<TextTool> texttool;
  std::array<Handle<ReportSignItem>, 3> signs;
  // The report's labels and lines are units of the board, but lie here: over the sheet, whatever the board's size and
  // however far it has been panned.
  Handle<Node> LabelLayer;
  Handle<Node> LineLayer;
  // A single-spaced row of the text, as a multiple of its font size.
  float font_line_height = 1;

  // The page button.
  Handle<Button> NextBtn;
  Handle<CanvasGroup> NextCanvas;
  Handle<Text> NextText;
  Handle<Button> SkipBtn;
  Handle<CanvasGroup> SkipCanvas;

  // By report number. An answer that rewrites a page does so here.
  std::map<int, script::ReportPages> reportitemdic;
  int ID = 0;
  int page = 0;
  int partindex = 0;
  script::Lines nowrep;
  // The open question and its answers.
  Handle<ReportLabelItem> nowmainitem;
  std::vector<Handle<ReportLabelItem>> nowChooseitems;
  // The last page is finished, so the page button closes the report.
  bool isend = false;

  void InitData(int id) override;
  void OnRecycle() override;
  void SkipOnclick();
  // Answers the open question with `answer`.
  void SubmitChoose(Handle<ReportLabelItem> answer);
  void NextClick();

 private:
  void Created() override;
  void DoTake();
  void TakeEnd();
  void CreateSign(int index, Vec2 signpos, const std::vector<int>& labelid, Vec2 labelborn, ChooseDir dir);
  void CreateAnswers(const std::vector<int>& ids, Vec2 column);
  Handle<ReportLabelItem> CreateLabel(int id, Vec2 position);
  void EndPage();
  void OpenNext();
  void EndEvent();
  void CloseNext();
  void ReportItemEndEvent();
  void ClearSheet();
};

}  // namespace dravok
