/*
 * Checks how labels listed at the side of a window are spaced, put back and brought to rest.
 * AddList makes a list with its own layout, the board creates labels under that list's node, and a
 * FRESHITEMLAYOUT message then has both lists set their labels in place.
 */
#include "board_test.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/mail/mail_side_item.h"
#include "conversations/side/chat_item_layout.h"
#include "engine/core/lifecycle.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

class SideLabels : public BoardTest {
 protected:
  ChatItemLayout& AddList(LayoutDirectType direction, float space) {
    Node& list = Root().AddChild("List");
    Lifecycle::Build(list, [&] {
      auto& layout = list.Add<ChatItemLayout>();
      layout.layoutDirectType = direction;
      layout.Space = space;
    });
    // Fetched from the node again, because the reference taken in the callback ends with it.
    return *list.Get<ChatItemLayout>();
  }
};

TEST_F(SideLabels, ARowFollowsTheWidthsAndAColumnHasAPlaceForEveryLabel) {
  ChatItemLayout& row = AddList(LayoutDirectType::Horizontal, 20);
  ChatItemLayout& column = AddList(LayoutDirectType::Vertical, -60);
  EXPECT_EQ(ChatItemLayout::Instance(), &row) << "the first layout made";

  const auto wide = board->CreateMailSideItem(row.node(), 1, "十个字那么长的线索名", 0, nullptr);
  const auto next = board->CreateMailSideItem(row.node(), 2, "丙", 1, nullptr);
  Handle<SideWindowItem> last;
  // Only the seventh label is kept. At index 6 with a step of -60 it belongs at y = -360.
  for (int i = 0; i < 7; ++i) last = board->CreatSideWindLabelItem(column.node(), i, "丙", i, nullptr);
  MsgManager::Instance()->SendMessage(MSGInfo::FRESHITEMLAYOUT);
  EXPECT_GT(wide->BackRect->Size().x, next->BackRect->Size().x);
  // A row steps by the measured width: if the first label were 200 wide, the second would stand at
  // 220.
  EXPECT_FLOAT_EQ(next->node().LocalPosition().x, wide->BackRect->Size().x + 20);
  EXPECT_EQ(last->node().LocalPosition(), Vec3(0, -360, 0));

  column.InsertDoing(last);
  Wait(0.4f);
  // Going back in at its own index must not shift the label.
  column.Insert(last, last->insertid);
  Wait(0.4f);
  EXPECT_EQ(last->node().LocalPosition(), Vec3(0, -360, 0));
}

TEST_F(SideLabels, ALabelThatIsLetGoStopsSpinningAndSwelling) {
  const auto side = board->CreatSideWindLabelItem(Root(), 1, "丙", 0, nullptr);
  side->PlayAmintor();
  Wait(0.1f);
  side->StopAmintor();
  side->Normalscanle();
  // Long enough for an animation that was still running to show in the scale or rotation.
  Wait(1);
  EXPECT_EQ(side->node().Scale(), Vec3(1, 1, 1));
  EXPECT_EQ(side->LabelImg->node().Rotation(), 0);
}

}  // namespace
}  // namespace dravok
