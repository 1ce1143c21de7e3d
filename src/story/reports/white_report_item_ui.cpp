/*
 * Runs a report as a loop of typing, asking and answering. InitData picks the report, and DoTake
 * types the part that ID, page and partindex select. When the typing ends, TakeEnd either ends the
 * page or pins up a question, whose answers are created as the callback of its line. A label
 * dropped on one of the other kind comes back through SubmitChoose, which moves to the next part
 * or ends the page. NextClick then turns the page or, once isend is set, closes the report.
 */
#include "story/reports/white_report_item_ui.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "board/lines/line.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "engine/time/tween.h"
#include "shell/archive/archive_manager.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/reports/report_answers.h"
#include "story/reports/report_label_item.h"
#include "story/reports/report_sign_item.h"
#include "story/typing/take_item_ui.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

// The game ends after it, so there is nothing to come back to.
constexpr int kLastReport = 5;
constexpr ReportPart kFirstQuestion{1, 0, 0};
// From a question to its column of answers, and from the column's middle to its ends.
constexpr float kAnswerOffsetX = 228, kAnswerOffsetY = 65;
// Between a question and an answer, in the label layer's units.
constexpr float kAnswerGap = 12;

}  // namespace

void WhiteReportItemUI::Created() {
  using namespace script;
  // This window's own copy of the scripts, since SubmitChoose overwrites pages in it.
  reportitemdic = {{1, kReport1}, {2, kReport2}, {3, kReport3}, {4, kReport4}, {5, kReport5}};
  NextBtn->on_click.Add(this, [this] { NextClick(); });
  SkipBtn->on_click.Add(this, [this] { SkipOnclick(); });
}

void WhiteReportItemUI::InitData(int id) {
  WhiteItemUIBase::InitData(id);
  if (id != kLastReport) {
    ArchiveManager::NotSave = true;
    GameManager::Instance()->b_white = true;
    GameManager::Instance()->whiteindex = id;
  }
  ContentText->SetLineSpacing(font_line_height * (id == 4 ? 1.5f : 1.2f));
  // The page and part are not set here: both start at 0 and OnRecycle returns them to 0, so typing
  // begins at the first part.
  ID = id;
  DoTake();
}

// --- Typing

void WhiteReportItemUI::DoTake() {
  nowrep = reportitemdic.at(ID).at(page);
  const Action typed = Owned(this, [this] {
    TakeEnd();
    SkipBtn->node().SetActive(false);
  });
  texttool->StartTyp(nowrep.at(partindex), typed, false, 0);
  SkipBtn->node().SetActive(true);
  tween::Fade(SkipCanvas, 1, 0.2f);
}

void WhiteReportItemUI::SkipOnclick() {
  SkipBtn->node().SetActive(false);
  texttool->OnFinshTyping(true);
  // Shows the page as far as the current part, not that part alone: at partindex 2 it joins parts
  // 0, 1 and 2. The + 1 is there because the end of the range is exclusive.
  ContentText->SetText(std::accumulate(nowrep.begin(), nowrep.begin() + partindex + 1, std::string()));
}

void WhiteReportItemUI::TakeEnd() {
  const ReportPart part{ID, page, partindex};
  const auto question = std::ranges::find(ReportQuestions(), part, &ReportQuestion::after);
  // A part without a question ends the page at once, even if more parts follow it, because only an
  // answer advances partindex within a page.
  if (question == ReportQuestions().end()) return EndPage();
  CreateSign(question->sign, question->sign_position, question->labels, question->position, question->side);
  if (part == kFirstQuestion) TakeItemUI::Instance()->Take(script::kReportInstruction, nullptr, ColorType::Drak, 0.1f);
}

// --- Questions

void WhiteReportItemUI::CreateSign(int index, Vec2 signpos, const std::vector<int>& labelid, Vec2 labelborn,
                                   ChooseDir dir) {
  const float sense = dir == ChooseDir::Right ? 1 : -1;
  const Handle<ReportSignItem> sign = signs.at(index);
  sign->node().SetActive(true).SetLocalPosition(signpos);
  // It may have served an earlier question, and so been recycled: it must take its new line.
  sign->OnCreat();

  nowmainitem = CreateLabel(labelid.front(), labelborn);
  nowmainitem->OpenSign(false);
  nowmainitem->isMain(sign->SelectImg);

  const std::vector<int> answers(labelid.begin() + 1, labelid.end());
  const Vec2 column = labelborn + Vec2{sense * kAnswerOffsetX, 0};
  // Captured by value, so that the callback does not depend on this call's locals.
  const Action grown = Owned(this, [this, answers, column] { CreateAnswers(answers, column); });
  LineUnitManager::Instance()->CreatLineUnit(nowmainitem, sign, grown, true);
  // Relies on the new line being the last in the question's list as soon as CreatLineUnit returns.
  Line& line = *nowmainitem->m_line.back();
  line.node().SetParent(LineLayer);
  line.DrawLine();
}

void WhiteReportItemUI::CreateAnswers(const std::vector<int>& ids, Vec2 column) {
  // The question's paper, and what the column leaves to an answer beside it, in the layer's units.
  const float question_half = nowmainitem->BackRect->Size().x * nowmainitem->node().Scale().x / 2;
  // Doubled because an answer is centred on the column and reaches equally far to both sides. With
  // a question_half of 90 the room is 2 * (228 - 90 - 12) = 252.
  const float room = 2 * (kAnswerOffsetX - question_half - kAnswerGap);
  const int gaps = static_cast<int>(ids.size()) - 1;
  for (int i = 0; i <= gaps; ++i) {
    // Three answers stand at 65, 0 and -65, two at 65 and -65. A single one stays at 0, which also
    // avoids dividing by zero gaps.
    const float y = gaps == 0 ? 0 : Lerp(kAnswerOffsetY, -kAnswerOffsetY, static_cast<float>(i) / gaps);
    const Handle<ReportLabelItem> answer = CreateLabel(ids[i], column + Vec2{0, y});
    // An answer too long for that room takes two rows, where it stands.
    const float scale = answer->node().Scale().x;
    // WrapTitle takes the label's own units, so a room of 252 at scale 0.5 becomes 504. The width
    // tested is that of one row, as CreateLabel has just unwrapped the title.
    if (answer->BackRect->Size().x * scale > room) answer->WrapTitle(room / scale);
    nowChooseitems.push_back(answer);
  }
}

Handle<ReportLabelItem> WhiteReportItemUI::CreateLabel(int id, Vec2 position) {
  const Handle<ReportLabelItem> label = UnitItemManager::Instance()->CreateReportLabelItem(id, Vec3(position, 0));
  label->node().SetParent(LabelLayer);
  label->OpenSign(true);
  label->WrapTitle(0);  // It may have been a long answer before it went back to the pool.
  label->SetUI(this);
  return label;
}

void WhiteReportItemUI::SubmitChoose(Handle<ReportLabelItem> answer) {
  ApplyReportAnswer(answer->ID);
  if (const auto rewrite = script::kRewrittenPages.find(answer->ID); rewrite != script::kRewrittenPages.end()) {
    // Both copies must change: the size test below reads nowrep, while DoTake fetches the page
    // from reportitemdic again and would otherwise bring back the old text.
    nowrep = reportitemdic.at(ID).at(page) = rewrite->second;
  }

  UnitItemManager& board = *UnitItemManager::Instance();
  board.RefreshLabelItem(nowmainitem->ID, answer->ID);
  // The exchange empties the list before the labels are destroyed, leaving it ready for the next
  // question. The submitted answer may be among them, so its ID is read before this.
  for (const Handle<ReportLabelItem>& label : std::exchange(nowChooseitems, {})) board.DestroyLabelItem(label->ID);
  nowmainitem->OpenLock();

  // Counts the answered part first: on a page of three parts, answering part 2 makes partindex 3
  // and ends the page.
  if (++partindex < std::ssize(nowrep)) {
    DoTake();
  } else {
    EndPage();
  }
}

// --- Pages

void WhiteReportItemUI::EndPage() {
  // Pages count from 0, so in a report of two pages, page 1 is the last.
  if (page + 1 == std::ssize(reportitemdic.at(ID))) return EndEvent();
  NextText->SetText("继续");
  OpenNext();
}

void WhiteReportItemUI::EndEvent() {
  NextText->SetText("结束调查");
  isend = true;
  OpenNext();
}

void WhiteReportItemUI::OpenNext() {
  NextBtn->node().SetActive(true);
  tween::ShowAndFade(NextCanvas, 0.5f);
}

void WhiteReportItemUI::CloseNext() {
  NextBtn->node().SetActive(false);
  tween::FadeAndHide(NextCanvas, 0.3f);
}

void WhiteReportItemUI::NextClick() {
  if (isend) return ReportItemEndEvent();
  CloseNext();
  ++page;
  partindex = 0;
  UnitItemManager::Instance()->DestroyAllLabelItem();
  // The old text and signs must go before DoTake, which starts typing the new page at once.
  ClearSheet();
  DoTake();
}

void WhiteReportItemUI::ReportItemEndEvent() {
  GameEvent::Instance()->WhiteEndEvent(ID);
  CloseNext();
  UnitItemManager::Instance()->DestroyAllLabelItem();
  OnRecycle();
}

void WhiteReportItemUI::OnRecycle() {
  // The sheet is cleared only when the fade is over, so the text does not vanish from a window
  // still in view. The counters below are reset without waiting.
  tween::FadeAndHide(canvasGroup, 1).OnComplete(this, [this] { ClearSheet(); });
  page = 0;
  partindex = 0;
  isend = false;
  SkipBtn->node().SetActive(false);
}

void WhiteReportItemUI::ClearSheet() {
  ContentText->SetText("");
  for (const Handle<ReportSignItem>& sign : signs) {
    sign->Recycle();
    sign->node().SetActive(false);
  }
}

}  // namespace dravok
