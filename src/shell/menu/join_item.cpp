/*
 * Ties each panel entry to the link with the same number; ClickMenu ignores an index outside the
 * range from kChatGroup to kMicroblog.
 */
#include "shell/menu/join_item.h"

#include "shell/services/community.h"

namespace dravok {

void JoinItem::Created() {
  for (int index = 0; index < std::ssize(menus); ++index) {
    menus[index]->Btn->on_click.Add(this, [this, index] { ClickMenu(index); });
  }
}

void JoinItem::ClickMenu(int index) {
  const auto link = static_cast<CommunityLink>(index);
  if (link >= CommunityLink::kChatGroup && link <= CommunityLink::kMicroblog) OpenCommunityLink(link);
}

}  // namespace dravok
