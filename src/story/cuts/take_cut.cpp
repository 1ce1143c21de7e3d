/*
 * Plays a dialogue one part at a time. LoadTake or InitData sets the lines and calls NextTake,
 * which picks the speaker, has the part typed out and moves the counters on; each tap on the
 * button calls it again. When the lines run out, the panel fades, the counters are reset, and the
 * dialogue's row in DialogueEnds is run.
 */
#include "story/cuts/take_cut.h"

#include "board/windows/unit_ui_manager.h"
#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "framework/debug/debug_ex.h"
#include "framework/utils/parsing.h"
#include "shell/state/game_line_manager.h"
#include "story/cuts/interludes.h"
#include "story/script/dialogues.h"
#include "story/typing/text_tool.h"

namespace dravok {
namespace {

constexpr char kPartSeparator = '@';

}  // namespace

void TakeCut::Created() {
  NextBtn->on_click.Add(this, [this] { NextTake(); });
}

void TakeCut::InitData() {
  using namespace script;
  takeDic = {{1, kDialogue1}, {2, kDialogue2}, {3, kDialogue3}, {4, kDialogue4},
             {6, kDialogue6}, {7, kDialogue7}, {8, kDialogue8}, {9, kDialogue9}};
}

void TakeCut::InitData(const script::Lines& lines) {
  // DialogueEnds has no row 0, so nothing follows these lines.
  TkaeId = 0;
  takes = lines;
  ShowSky(script::Sky::kRain);
  NextTake();
}

void TakeCut::LoadTake(int index, const std::string& myname, const std::string& youname) {
  TkaeId = index;
  // Throws for an id that InitData() has not registered, so that must have run first. The counters
  // are not reset here; they rely on the Recycle that ended the dialogue before.
  takes = takeDic.at(index);
  const auto sky = script::kDialogueSkies.find(index);
  ShowSky(sky == script::kDialogueSkies.end() ? script::Sky::kRain : sky->second);
  NextTake();
  SetYouNameText(youname.empty() ? script::kPartnerName : youname);
  SetMyNameText(myname.empty() ? script::kDetectiveName : myname);

  // The last node on the way to the water tank.
  if (index == 7 && GameLineManager::Instance()->ExitGameLine(2, 52)) {
    GameLineManager::Instance()->OpenGameLine(2, 62);
    UnitUIManager::Instance()->OpenUnlockPromptItemUI("2-6", true, false);
  }
}

void TakeCut::ShowSky(script::Sky sky) {
  for (const auto& [weather, city] : skies) city->SetActive(weather == sky);
}

void TakeCut::NextTake() {
  // Hidden until the callback given to StartTyp shows it again, so a tap cannot skip a part that
  // is still being typed.
  NextBtn->node().SetActive(false);
  // The cast comes before the subtraction, so an empty list gives -1 and ends at once instead of
  // wrapping round.
  const int last = static_cast<int>(takes.size()) - 1;
  DebugEX::Log("NextTake  是", TakeIndex, last);
  if (TakeIndex > last) {
    TakeEnd();
  } else if (TakeIndex % 2 == 1) {
    DoMyTake(takes[TakeIndex]);
  } else {
    DoYouTake(takes[TakeIndex]);
  }
}

void TakeCut::DoYouTake(const std::string& content) {
  Speak(content, YouSide(), MySide());
  DebugEX::Log("Next 文本是  u", TakeSubIndex, TakeLength);
  PassPart();
}

void TakeCut::DoMyTake(const std::string& content) {
  if (content.find(kPartSeparator) != std::string::npos) DebugEX::Log(TakeSubIndex, "包含@");
  Speak(content, MySide(), YouSide());
  DebugEX::Log("Next 文本是", TakeSubIndex, TakeLength);
  if (TakeSubIndex >= TakeLength) DebugEX::Log("大于 subtake  length");
  PassPart();
}

void TakeCut::Speak(const std::string& line, const Side& speaker, const Side& listener) {
  const std::vector<std::string> parts = Split(line, kPartSeparator);
  // A line of one part leaves the count as the line before left it.
  if (parts.size() > 1) TakeLength = static_cast<int>(parts.size());
  Light(speaker, colors[0]);
  Light(listener, colors[1]);
  texttool->Init(speaker.text, false);
  speaker.text->SetText("");
  texttool->StartTyp(parts.at(TakeSubIndex - 1), Owned(this, [this] { NextBtn->node().SetActive(true); }), true, 0);
}

void TakeCut::Light(const Side& side, Color color) {
  tween::Tint(side.sign, color, 0.5f);
  tween::Tint(side.text, color, 0.4f);
  tween::Tint(side.name, color, 0.4f);
}

void TakeCut::PassPart() {
  // For "a@b" the length is 2: the first call shows "a" and raises the part to 2, the second shows
  // "b" and goes on to the next line. A line of one part passes straight on, as the length is then
  // 0 or 1.
  if (TakeSubIndex < TakeLength) {
    ++TakeSubIndex;
    return;
  }
  TakeLength = 1;
  TakeSubIndex = 1;
  ++TakeIndex;
}

void TakeCut::TakeEnd() {
  tween::FadeAndHide(canvasgroup, 0.5f).OnComplete(this, [this] {
    // Must come before the end event, which may open the next dialogue, and that one starts from
    // these counters.
    Recycle();
    TakeEndEvent(TkaeId);
  });
}

void TakeCut::TakeEndEvent(int id) {
  if (const auto found = DialogueEnds().find(id); found != DialogueEnds().end()) events::Run(found->second, id);
}

void TakeCut::Recycle() {
  // Undoes the fade, or the panel would still be transparent when it is next shown.
  canvasgroup->SetAlpha(1);
  TakeSubIndex = 1;
  TakeIndex = 0;
  TakeLength = 0;
  node().SetLocalPosition(Vec3{node().LocalPosition().x, kLoweredY, 0});
}

}  // namespace dravok
