/*
 * Opens the mailbox card with chosen labels linked, sends them as attachments and checks the
 * mails, the board and the two controls that must come back when an exchange is over. Sending
 * takes the controls away until the answer has arrived, so a test waits before it sends again or
 * looks for them.
 */
#include "board/lines/line_unit_manager.h"
#include "board/puzzles/pass_key_manager.h"
#include "conversations/mail/email_item_ui.h"
#include "drive/player.h"
#include "story/story_test.h"

namespace dravok {
namespace {

using drive::Player;
using testing::ElementsAre;

constexpr int kMailbox = 209;

class MailTest : public StoryTest {
 protected:
  // Opens the mailbox with `labels` linked, and lets its first two mails arrive.
  void Open(const Ids& labels) {
    SetBoard(2, {kMailbox}, labels);
    for (const int id : labels) {
      LineUnitManager::Instance()->CreatLineUnit(Board().FindClueUnit(kMailbox), Board().FindLabelUnit(id));
    }
    ASSERT_TRUE(Play("open 209\n wait 3"));
  }

  EmailItemUI& Window() { return *Root().GetAllInChildren<EmailItemUI>().at(0); }
  // Counts the mails as children of that recipient's scroll content, whether or not they are in
  // view.
  int Mails(int recipient) { return Window().scrollRects.at(recipient)->content->ChildCount(); }
  static bool CanSendAndLeave() { return Player::Find("@Send") && Player::Find("@Mail/*/Close"); }
};

TEST_F(MailTest, AnUnlistedLabelAndAKeyWithoutTilesLeaveTheWindowUsable) {
  Open({215, 233});
  ASSERT_TRUE(Play("press 发送\n wait 1\n expect no text 请先"));
  EXPECT_EQ(Mails(0), 2);
  EXPECT_TRUE(CanSendAndLeave());

  PassKeyManager::Instance()->RecyclePassKey();
  ASSERT_TRUE(Play("press @Side/*+密钥 发送\n wait 0.4"));
  // Looked at 0.4 s after the send, while the answer is still on its way: neither control may be
  // reached.
  EXPECT_FALSE(Player::Find("@Send|@Mail/*/Close"));
  ASSERT_TRUE(Play("expect text 自动回复\n expect no text 请先\n wait 2"));
  EXPECT_TRUE(CanSendAndLeave());
}

TEST_F(MailTest, TheBagsRewardWaitsForABusyBubbleAndComesOnce) {
  Open({201});
  // Six lines keep the bubble busy for longer than the 3 s waited below, so label 201 is still
  // alone on the board at the next check.
  TakeItemUI::Instance()->TakeWhenFree(std::vector<std::string>(6, "还没说完的一句话。"), {});
  ASSERT_TRUE(Play("press 发送\n wait 3"));
  ASSERT_THAT(Labels(), ElementsAre(201));
  ASSERT_TRUE(Play("expect label 204 205\n press 发送\n wait 4"));
  EXPECT_FALSE(TakeItemUI::Instance()->takeing);
  EXPECT_TRUE(CanSendAndLeave());
}

TEST_F(MailTest, AMailboxThatTheSceneHasForgottenTellsOfTheBagAgainButGivesNoSecondLabel) {
  // Open is not used here because it would link all the labels; 204 and 205 must lie on the board
  // without belonging to the mailbox.
  SetBoard(2, {kMailbox}, {201, 204, 205});
  LineUnitManager::Instance()->CreatLineUnit(Board().FindClueUnit(kMailbox), Board().FindLabelUnit(201));
  ASSERT_TRUE(Play("open 209\n wait 3\n press 发送\n expect text 这么多天了\n read-on"));
  EXPECT_THAT(Labels(), ElementsAre(201, 204, 205));
  EXPECT_TRUE(CanSendAndLeave());
}

TEST_F(MailTest, TheDecodedRecordingBecomesOneChip) {
  Open({216});
  ASSERT_TRUE(Play("press 发送\n expect card 1\n press 发送\n wait 4"));
  EXPECT_THAT(Cards(), ElementsAre(1, kMailbox));
  EXPECT_THAT(Labels(), ElementsAre());
  EXPECT_TRUE(CanSendAndLeave());
}

TEST_F(MailTest, ATabGreetsOnceAndTheCurrentOneIgnoresATap) {
  Open({});
  ASSERT_TRUE(Play("press 物证科\n wait 1"));
  EXPECT_TRUE(Player::Sees("Sek警探"));
  // Tab 1 is chosen twice and must still hold a single mail. The last tap is on tab 0, so tab 1
  // ends up dimmed.
  for (const int tab : {1, 0, 1, 0}) Tap(Window().maillinemanItems[tab].Btn->node());
  Wait(2);
  EXPECT_TRUE(Player::Sees("Sek警探"));
  EXPECT_FALSE(Player::Sees("这里是NLab"));
  EXPECT_FLOAT_EQ(Window().maillinemanItems[1].canvasgroup->Alpha(), 0.3f);
  EXPECT_EQ(Mails(1), 1);
}

TEST_F(MailTest, ALongListLosesItsTwoOldestMailsAtASend) {
  Open({202});
  // Two mails are there at the start and each send adds three: 5, 8, 11. The fourth would make 14,
  // but the two oldest go, which leaves 12.
  for (const int count : {5, 8, 11, 12}) {
    ASSERT_TRUE(Play("press 发送\n wait 4"));
    EXPECT_EQ(Mails(0), count);
  }
}

TEST_F(MailTest, ALongRowOpensAtItsSelectedLabelAndScrollsBackToItsFirst) {
  Open({201, 202, 215, 221, 233, 234, 203});
  EXPECT_TRUE(Player::Find("@Side/*+未解码"));
  EXPECT_FALSE(Player::Find("@Side/*+背包"));
  // The first label lies outside the visible part of the row, so the row is dragged to the right
  // before it can be pressed.
  EXPECT_TRUE(Play("move @Attachments by 1000 0\n press @Side/*+背包 发送\n expect text 黑色的背包..."));
}

}  // namespace
}  // namespace dravok
