#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/core/single_mono.h"
#include "story/script/lines.h"

namespace dravok {

class PageCut;
class PageCutUI;
class TakeCut;
class TextTool;

// Tells the story between the stretches of play. It narrates the interludes itself, a line for each tap, and opens the
// other cuts: the opening of a new game, the dialogues, the chapter card and the intro card.
class CutUI : public SingleMono<CutUI> {
 public:
  // The intro card.
  Handle<PageCut> pageCut;
  Handle<CanvasGroup> PageCutGroup;
  Action PageCutEndBackFun;
  // The opening panel and its text.
  Handle<Node> InitObj;
  Handle<Text> InitText;
  Handle<TakeCut> takecut;
  Handle<PageCutUI> pagecutUi;

  // The interlude's panel.
  Handle<CanvasGroup> Midcavasgroup;
  Handle<Text> MidText;
  Handle<TextTool> MidTextTool;
  Handle<Button> NextBtn;
  Handle<Image> MidBackImg;
  // The running interlude; no lines while there is none.
  script::Lines midtakes;
  int midindex = 0;
  Action midEndEvnet;

  // --- Interludes
  // Narrates interlude `id`, and then runs its end event.
  void DoTakeMid(int id, bool openblack = false);
  void MidEndEvent(int id);
  void TakeMide(const script::Lines& takes, Action endaction);
  void DoMidText(const std::string& take);
  void HandlAudio(const std::string& content);
  void NextBtnEvent();
  void MideTake(const std::string& takes);
  void Recycle();

  // --- The opening, which is number 0
  void LoadSiwtchGame(int index);
  void LoadAct2();

  // An empty name stands for that side's usual speaker.
  void OpenTakeCut(int index, const std::string& myname = "", const std::string& youname = "");
  // `action` runs when the chapter card has faded out.
  void DoPageCut(const std::string& content, Action action);

  // --- The intro card. `action` runs when its title has slid in; only with a `delaytime` does it go away by itself.
  void ShowPageCut(const std::string& index, const std::string& main, const std::string& content, Action action);
  void ShowPageCut(const std::string& index, const std::string& main, const std::string& content, float delaytime,
                   Action action);
  void HidePageTileCut();
  void HidePageCut();

 private:
  void Created() override;
  void SlidePageCutIn(const std::string& index, const std::string& main, const std::string& content, Action action);
};

}  // namespace dravok
