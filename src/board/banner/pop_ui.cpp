#include "board/banner/pop_ui.h"

#include "engine/time/timed_work.h"
#include "engine/time/tween.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"

namespace dravok {
namespace {

struct Banner {
  std::string_view message;
  void (PopUI::*handler)();
  const char* text;
  float seconds;
};

// In the order of `PopType`.
constexpr Banner kBanners[] = {
    {MSGInfo::NEWITEM, &PopUI::NEWITEMevent, "新的线索增加", 2},
    {MSGInfo::REPEATCONTENT, &PopUI::REPEATCONTENTevent, "重复连接", 1},
    {MSGInfo::NEWEVENT, &PopUI::NEWEVENTEvent, "事件增加", 2},
    {MSGInfo::REFRESHLABEL, &PopUI::RefreshLabelEvent, "线索刷新", 2},
    {MSGInfo::REFRESHEVENT, &PopUI::RefreshEvent, "事件刷新", 2},
};

}  // namespace

void PopUI::Started() {
  for (const Banner& banner : kBanners)
    MsgManager::Instance()->AddStandingObserver(banner.message, {this, banner.handler});
}

void PopUI::OpenPop(PopType type) {
  const std::size_t kind = static_cast<std::size_t>(type) - 1;
  if (kind >= std::size(kBanners)) return;
  OpenPop(kBanners[kind].text, kBanners[kind].seconds);
  SignImg->SetColor(colors[kind]);
}

void PopUI::OpenPop(const std::string& content, float delay) {
  OpenPop(content);
  CallAfter(this, delay, [this] { ClosePop(); });
}

void PopUI::OpenPop(const std::string& content) {
  PopObj->SetActive(true);
  ContentText->SetText(content);
  tween::MoveLocalY(PopObj, kShownY, 0.5f);
}

// A slide stops no other: a close that has begun still hides the banner at its end, also one that was just shown again.
void PopUI::ClosePop() {
  tween::MoveLocalY(PopObj, kHiddenY, 0.5f).OnComplete(this, [this] { PopObj->SetActive(false); });
}

}  // namespace dravok
