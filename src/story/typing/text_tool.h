#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/component.h"
#include "engine/widgets/text.h"

namespace dravok {

// The typewriter: adds a text to a field one character at a time, at most one in a frame, and then runs an action.
class TextTool : public Component {
 public:
  static constexpr float kFastest = 0.02f;

  // Seconds for each character of the text being typed. The builder's value becomes the default.
  float typeTimer = 0.2f;
  std::string words;
  // The text on the same node, unless it is wired.
  Handle<Text> txtFile;
  // Announces a layout refresh after every character.
  bool Refresh = false;

  // `replacing`: the text takes the field's place instead of being added to it. A `speed` of 0 is the default. Without
  // `done`, the action of the text before runs again.
  void StartTyp(const std::string& content, Action done, bool replacing, float speed);
  // Ends the typing at once. A text that is being added to the field stays as far as it has come.
  void OnFinshTyping(bool endtext = false);
  bool Typing() const { return isStartTyping; }
  // The builder's time for a character, which a `speed` of 0 selects.
  float DefaultSpeed() const { return defaluttypeTimer; }

  void Init(Handle<Text> text, bool refresh);
  void SetRefresh(bool re) { Refresh = re; }

 private:
  void Created() override;
  void Tick() override { OnStartTyping(); }
  void OnStartTyping();

  float defaluttypeTimer = 0.2f;
  bool isStartTyping = false;
  float timer = 0;
  int currentIndex = 0;
  Action action;
  bool replace = true;
};

}  // namespace dravok
