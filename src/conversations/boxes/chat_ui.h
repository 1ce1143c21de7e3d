#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/screens/ui_base.h"

namespace dravok {

class ChatBox;
class CustLayoutGroup;

// Plays a scripted talk of two people in short boxes, two to each speaker at a time. A line starts with its speaker's
// mark: "#" for the partner and "@" for the player.
class ChatUI : public UIBase {
 public:
  // The upper box first.
  using Boxes = std::array<Handle<ChatBox>, 2>;
  using Lines = std::vector<std::string>;

  Boxes MyChatBoxs;
  Boxes YouChatBoxs;
  Handle<CustLayoutGroup> MyCustLayoutGroup;
  Handle<CustLayoutGroup> YouCustLayoutGroup;
  Action EndAction;
  // The heights of the upper and of the lower group.
  float FirstLayoutY = 877;
  float SecLayoutY = 765;
  // The talking indicator.
  Handle<Node> Takeingobj;

  // Ends any talk before it. `action` runs when the opening lines have been shown, while the talk goes on.
  void TriggerTake(Lines Takes, Action action);

  // Into the speaker's first free box, or into that of `row` if it is free.
  void AddMyChatBox(const std::string& content) { AddChatBox(MyChatBoxs, content); }
  void AddYouChatBox(const std::string& content) { AddChatBox(YouChatBoxs, content); }
  void AddMyChatBox(int row, const std::string& content) { AddChatBox(row, MyChatBoxs, content); }
  void AddYouChatBox(int row, const std::string& content) { AddChatBox(row, YouChatBoxs, content); }
  static void AddChatBox(const Boxes& chatBoxes, const std::string& content);
  static void AddChatBox(int row, const Boxes& chatBoxes, const std::string& content);

  void ChangeMyChatBoxPos() { std::swap(MyChatBoxs[0], MyChatBoxs[1]); }
  void ChangeYouChatBoxPos() { std::swap(YouChatBoxs[0], YouChatBoxs[1]); }
  void SetFirstIsMyLayout();
  void SetFirstIsYouLayout();

  // --- Clearing a box and moving its group up. Called as a pair, the player's first, they run `action` once.
  void RecyleMyChatBox(int index, Action action);
  void RecyleYouChatBox(int index, Action action);
  void RecyleMyChatBoxGroupNoStep(int index, Action action);

  // --- Clearing boxes where they stand
  void RecycleAllTake();
  static void RecycleAllChatBox(const Boxes& chatboxs);
  Sequence RecyleMyChatBoxGroup(int index, Action action);
  Sequence RecyleMyChatBoxGroupNoStepIE(int index);
  Sequence RecycleAllChatBoxIE();
  void RecycleMyChatBox(Handle<Node> obj) { RecycleChatBox(MyChatBoxs, obj); }
  void RecycleYouChatBox(Handle<Node> obj) { RecycleChatBox(YouChatBoxs, obj); }
  static void RecycleChatBox(const Boxes& chatboxs, Handle<Node> obj);

 private:
  void Started() override;
  void Test() {}
  int GetInitTakes(const Lines& takes);
  Sequence Opening();
  // The lines after the opening, and one cycle of them.
  void Dealleft();
  void DealLeftRun();
  Sequence OnlyTakeForArray(bool spec);

  Lines nowtakes;
  // The opening lines, and those of the cycle under way.
  Lines inittakes;
  std::array<std::string, 2> chats;
  int cutNum = 0;
  // Cycles that found two lines of one speaker, and all cycles begun.
  int specNum = 0;
  int cycleNum = 0;
  bool recycleMy = false;
};

}  // namespace dravok
