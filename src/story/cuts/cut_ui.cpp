/*
 * Plays interludes, the opening, dialogues and page cards. An interlude goes from DoTakeMid
 * through TakeMide to DoMidText, and NextBtnEvent then steps through the lines until the stored
 * end action runs. The opening is a chain of completion callbacks that ends by opening the first
 * dialogue. Both forms of ShowPageCut share SlidePageCutIn.
 */
#include "story/cuts/cut_ui.h"

#include <utility>

#include "board/tasks/task_manager.h"
#include "engine/core/node.h"
#include "engine/time/timed_work.h"
#include "engine/time/tween.h"
#include "framework/audio/audio_manager.h"
#include "story/cuts/interludes.h"
#include "story/cuts/page_cut.h"
#include "story/cuts/page_cut_ui.h"
#include "story/cuts/take_cut.h"
#include "story/script/opening.h"
#include "story/typing/text_tool.h"

namespace dravok {

void CutUI::Created() {
  SingleMono::Created();
  InitObj = InitText->node().Parent();
  PageCutGroup = pageCut->node().Get<CanvasGroup>();
  NextBtn->on_click.Add(this, [this] { NextBtnEvent(); });
}

// --- Interludes

void CutUI::DoTakeMid(int id, bool openblack) {
  // An unknown id throws here, before anything on the screen has changed.
  const script::Lines& lines = Interludes().at(id).lines;
  Midcavasgroup->node().SetActive(true);
  Midcavasgroup->SetAlpha(1);
  MidBackImg->node().SetActive(openblack);
  TakeMide(lines, [this, id] {
    tween::FadeAndHide(Midcavasgroup, 0.5f);
    MidEndEvent(id);
  });
}

void CutUI::TakeMide(const script::Lines& takes, Action endaction) {
  midtakes = takes;
  midEndEvnet = std::move(endaction);
  DoMidText(midtakes.at(midindex));
}

// The next button returns only when the line has been typed, so the player cannot step on in the
// middle of one.
void CutUI::DoMidText(const std::string& take) {
  HandlAudio(take);
  NextBtn->node().SetActive(false);
  MidTextTool->StartTyp(take, Owned(this, [this] { NextBtn->node().SetActive(true); }), true, 0);
}

void CutUI::HandlAudio(const std::string& content) {
  // The sound hangs on the wording: a line without this exact phrase plays nothing.
  if (content.find("我抽出一支烟点燃") != std::string::npos) AudioManager::Instance()->PlayEffic("smoke", 4, true);
}

void CutUI::NextBtnEvent() {
  // On the last line nothing else here hides the button, and another tap could run the end action
  // again.
  NextBtn->node().SetActive(false);
  // The index moves before the test. With three lines, the first two clicks show positions 1 and
  // 2, and the third makes it 3 and ends.
  if (++midindex < std::ssize(midtakes)) {
    DoMidText(midtakes[midindex]);
  } else {
    RunGuarded(Action(midEndEvnet));  // A copy: the end may start another interlude.
  }
}

void CutUI::MidEndEvent(int id) {
  MidText->SetText("");
  if (const auto found = Interludes().find(id); found != Interludes().end()) events::Run(found->second.end, id);
  Recycle();
}

void CutUI::MideTake(const std::string& /*takes*/) { NextBtn->node().SetActive(true); }

void CutUI::Recycle() {
  midtakes.clear();
  midindex = 0;
}

// --- The opening

void CutUI::LoadSiwtchGame(int index) {
  if (index == 0) {
    InitObj->SetActive(true);
    // Each step starts when the one before completes: the text is typed, fades out and is cleared,
    // and after a further wait LoadAct2 follows.
    tween::Type(InitText, script::kOpeningCall, 4).OnComplete(this, [this] {
      tween::Fade(InitText, 0, 2).OnComplete(this, [this] {
        InitText->SetText("");
        CallAfter(this, 2, [this] { LoadAct2(); });
      });
    });
  }
  // Runs for every index, and without waiting for the opening, whose first tween has only just
  // started.
  TaskManager::Instance()->InitData(1);
}

void CutUI::LoadAct2() {
  // The opening left this text at zero opacity, so it has to fade back in for the next typing to
  // be seen.
  tween::Fade(InitText, 1, 0.2f);
  AudioManager::Instance()->PlayEffic("rain", 5, true);
  tween::Type(InitText, script::kOpeningRain, 1).OnComplete(this, [this] {
    tween::Fade(InitText, 0, 1).OnComplete(this, [this] {
      InitText->SetText("");
      OpenTakeCut(1);
    });
  });
}

// --- Dialogues and cards

void CutUI::OpenTakeCut(int index, const std::string& myname, const std::string& youname) {
  takecut->node().SetActive(true);
  tween::MoveLocalY(takecut->node(), TakeCut::kRaisedY, 0.7f);
  takecut->LoadTake(index, myname, youname);
}

// Uses pagecutUi, a separate object from the pageCut that the ShowPageCut forms slide in.
void CutUI::DoPageCut(const std::string& content, Action action) {
  pagecutUi->node().SetActive(true);
  pagecutUi->DoPageCut(content, std::move(action));
}

void CutUI::SlidePageCutIn(const std::string& index, const std::string& main, const std::string& content,
                           Action action) {
  pageCut->node().SetActive(true);
  pageCut->MainText->SetText(main);
  pageCut->IndexText->SetText(index);
  pageCut->ContentText->SetText(content);
  tween::MoveLocalX(pageCut->PageTitleObj, 0, 0.5f).OnComplete(this, std::move(action));
}

void CutUI::ShowPageCut(const std::string& index, const std::string& main, const std::string& content, Action action) {
  PageCutEndBackFun = action;
  SlidePageCutIn(index, main, content, std::move(action));
}

void CutUI::ShowPageCut(const std::string& index, const std::string& main, const std::string& content, float delaytime,
                        Action action) {
  SlidePageCutIn(index, main, content, [this, content, delaytime, action] {
    RunGuarded(action);
    // Both delays count from the moment the title has slid in. With a delaytime of 5, the title
    // leaves at 3 and the content begins to fade at 5.
    CallAfter(this, 3, [this] { HidePageTileCut(); });
    pageCut->ContentText->SetText(content);
    tween::Fade(pageCut->ContentText, 1, 1);
    pageCut->OpenLoad = true;
    pageCut->LoadingObj->SetActive(true);
    CallAfter(this, delaytime, [this] { HidePageCut(); });
  });
}

void CutUI::HidePageTileCut() { tween::MoveLocalX(pageCut->PageTitleObj, PageCut::kTitleAwayX, 0.5f); }

void CutUI::HidePageCut() {
  tween::Fade(pageCut->ContentText, 0, 1).OnComplete(this, [this] {
    // Waits for the fade to complete, since hiding the node earlier would cut it short.
    pageCut->node().SetActive(false);
    RunGuarded(PageCutEndBackFun);
  });
}

}  // namespace dravok
