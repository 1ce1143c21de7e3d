#pragma once

#include "engine/core/node.h"
#include "framework/core/single_mono.h"

namespace dravok {

class ChatSideItem;
class SideWindowItem;

enum class LayoutDirectType { Horizontal, Vertical };

// Places the side labels that are its node's children: a column in the chat window, a row in the e-mail window. The
// first one made, the chat window's, is the `Instance`, and also holds which of its labels is selected.
class ChatItemLayout : public SingleMono<ChatItemLayout> {
 public:
  LayoutDirectType layoutDirectType = LayoutDirectType::Vertical;
  // In a column the step from one label to the next, in a row the gap between them.
  float Space = 0;
  // A column that would be longer than this closes up; 0 for no limit.
  float max_length = 0;
  // Where a label rests while it is thought about.
  Vec3 doing{-447, -53.6f, 0};
  Handle<ChatSideItem> nowchatside;
  Handle<ChatSideItem> lastchatside;

  void RefreshLayout();
  // The height of a place in the column, however long the column is.
  float GetLayout(int index) const;
  void Insert(Handle<SideWindowItem> item, int insertid, Action action = nullptr);
  void InsertDoing(Handle<SideWindowItem> item);

  void ChangeSelectChatitem(Handle<ChatSideItem> item);
  bool GetSelectNow(Handle<ChatSideItem> item) const { return item == nowchatside; }
  void ThinkSelectChatitem(Handle<ChatSideItem> item);
  Handle<ChatSideItem> GetChatSide() const { return nowchatside; }
  void Clear() { nowchatside = lastchatside = nullptr; }

 private:
  void Created() override;
};

}  // namespace dravok
