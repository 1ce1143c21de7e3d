#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/script/dialogues.h"
#include "story/script/lines.h"

namespace dravok {

class TextTool;

// The dialogue panel. Two speakers take turns, the You side first; a line may have several parts, and each part waits
// for a tap. After the last one the panel fades out and the story goes on. The side that listens keeps its last words,
// dimmed, also into the next dialogue until it speaks there.
class TakeCut : public Component {
 public:
  // The panel's height while it is away, and while it is read.
  static constexpr float kLoweredY = -500;
  static constexpr float kRaisedY = -390;

  Handle<Text> MytakeText;
  Handle<Text> YoutakeText;
  Handle<Text> MynameText;
  Handle<Text> YounameText;
  Handle<Image> MysignImg;
  Handle<Image> YousignImg;
  Handle<Button> NextBtn;
  Handle<CanvasGroup> canvasgroup;
  Handle<TextTool> texttool;
  // Of the side that speaks, and of the one that listens.
  std::array<Color, 2> colors;
  // The city behind the panel, in each weather; a dialogue shows the one of its own sky.
  std::map<script::Sky, Handle<Node>> skies;

  std::map<int, script::Lines> takeDic;
  int TkaeId = 0;
  script::Lines takes;
  int TakeIndex = 0;
  // The number of parts of the current line.
  int TakeLength = 0;

  // Registers the story's dialogues.
  void InitData();
  // Plays lines that are no part of the story.
  void InitData(const script::Lines& lines);
  // An empty name stands for that side's usual speaker.
  void LoadTake(int index, const std::string& myname, const std::string& youname);
  void NextTake();
  void DoYouTake(const std::string& content);
  void DoMyTake(const std::string& content);
  void TakeEnd();
  void TakeEndEvent(int id);
  void Recycle();

  void SetMyNameText(const std::string& name) { MynameText->SetText(name); }
  void SetYouNameText(const std::string& name) { YounameText->SetText(name); }

 private:
  struct Side {
    Handle<Image> sign;
    Handle<Text> text;
    Handle<Text> name;
  };

  void Created() override;
  Side MySide() const { return {MysignImg, MytakeText, MynameText}; }
  Side YouSide() const { return {YousignImg, YoutakeText, YounameText}; }
  static void Light(const Side& side, Color color);
  void ShowSky(script::Sky sky);
  void Speak(const std::string& line, const Side& speaker, const Side& listener);
  void PassPart();

  // The part that is shown next, from 1.
  int TakeSubIndex = 1;
};

}  // namespace dravok
