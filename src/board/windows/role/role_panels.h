#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// The three panels that the role-unlock window shows one after another.
namespace dravok {

// A ring that fills while the person is being found.
class RoleUnlockItemUI : public Component {
 public:
  Handle<Image> ProgressImg;
  Handle<Text> ProgressText;
  Handle<Text> TipText;
  // The "unlocked" mark.
  Handle<CanvasGroup> unlockcanvasgroup;
  Handle<CanvasGroup> m_canvasgroup;
  Handle<Text> Name;
  Color reset_color;

  void DoProGress(const std::string& name, Action action);
  void Recycle();
};

// The talk: a typed line, and under it two choices, or the one reply that the next button goes on with.
struct RoleChatItem {
  Handle<Text> LeftText;
  Handle<Text> RightText;
  Handle<Text> MidText;
  Handle<Button> LeftBtn;
  Handle<Button> RightBtn;
  Handle<Node> LeftObj;
  Handle<Node> RightObj;
  Handle<Node> MidObj;
  Handle<CanvasGroup> choosecavas;
  Handle<CanvasGroup> m_canvasgroup;
};

// One line of the summary.
class SumSignItem : public Component {
 public:
  Handle<Text> SignText;
  Handle<CanvasGroup> m_canvasGroup;
};

// What the talk has unlocked.
struct SumUpItem {
  Handle<Text> NameText;
  Handle<Node> SumupTr;
  Handle<CanvasGroup> canvasGroup;
  Handle<Button> YesBtn;
  Handle<CanvasGroup> YesCanvasGroup;

  Handle<SumSignItem> CreateSumUpItem(const std::string& content) const;
  void Recycle() const;
};

}  // namespace dravok
