#pragma once

#include <vector>

#include "engine/core/node.h"

namespace dravok {

class ChatUI;

enum class ChatType { MyChat, YouChat };

// One speaker's two boxes, as a queue: when the upper one has been cleared it goes below, and the lower one slides up.
class CustLayoutGroup : public Component {
 public:
  static constexpr float kBoxX = -237;

  // The upper box first.
  std::vector<Handle<Node>> Childs;
  float FirstY = 0;
  float SecY = 0;
  // The lower slot, raised and as usual.
  Vec3 Small2V3{0, 0, 0};
  Vec3 Noraml2V3{0, 0, 0};
  Handle<ChatUI> chatui;
  ChatType type = ChatType::MyChat;

  void ResetSortSmallLayout() { PlaceLowerBoxes(Small2V3); }
  void RestoreLayout() { PlaceLowerBoxes(Noraml2V3); }
  void RestSortHaveAm();
  void ChangePos() { std::swap(Childs.at(0), Childs.at(1)); }
  // Ends any slide, and puts both boxes in their usual slots.
  void Reset();

 private:
  void Created() override;
  void PlaceLowerBoxes(Vec3 place);
};

}  // namespace dravok
