#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"

namespace dravok {

class ChatItemUI;

// The panel that opens beside a chat when two answers contradict each other, and offers to press the partner on it.
class ContradUI : public Component {
 public:
  // The record of ChatCfg that answers an enquiry.
  static constexpr int kEnquiryRecord = 8;

  // A bar that grows down the window's side.
  Handle<Node> rectimg;
  Handle<CanvasGroup> canvasGroup;
  Handle<Button> enquireBtn;
  // Spins during an enquiry.
  Handle<Node> ItemIcon;
  Handle<ChatItemUI> chatItemUI;

  void Expand();
  void ShrinkItemUI();
  void ShrinkItem();

  void Enquire();
  // Only the pairs of answers that contradict each other lead to a question.
  void Enquire(int point1, int point2);
  void EnquireEvent(int eventid);

 private:
  void Spin();

  Tween spin_;
  Tween resize_;
};

}  // namespace dravok
