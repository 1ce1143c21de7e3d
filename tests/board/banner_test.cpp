#include <string_view>

#include "board/banner/pop_ui.h"
#include "board_test.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

using Banners = BoardTest;

// Every message opens the banner anew and schedules its own close, and no move of the banner stops another: a close
// that has begun to slide it away still hides it at its end, also when a newer message has just shown it again.
TEST_F(Banners, EachOpenClosesOnItsOwnTimeAndASlideOutEndsHidden) {
  const struct {
    float wait;
    std::string_view message;  // Sent after the wait, when given.
    const char* shown;         // The banner after the wait and the message.
  } steps[] = {
      {0, MSGInfo::NEWEVENT, "事件增加"},
      {1, MSGInfo::NEWITEM, "新的线索增加"},
      {1.2f, {}, "新的线索增加"},
      {0.4f, {}, ""},                              // The card's close, 2 s after its open, has slid it away.
      {0.5f, MSGInfo::REPEATCONTENT, "重复连接"},  // While the label's close slides it away,
      {0.2f, {}, "重复连接"},
      {0.3f, {}, ""},  // and that slide still hides it at its end.
  };
  for (const auto& step : steps) {
    Wait(step.wait);
    if (!step.message.empty()) MsgManager::Instance()->SendMessage(step.message);
    EXPECT_EQ(Banner(), step.shown) << "after " << step.wait << " s";
  }
}

}  // namespace
}  // namespace dravok
