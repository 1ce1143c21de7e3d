// The chat-box dialogue and the four-box panel.
#include "conversations/boxes/chat_box.h"
#include "conversations/boxes/chat_ui.h"
#include "conversations/boxes/cust_layout_group.h"
#include "conversations/boxes/diss_box.h"
#include "engine/time/timed_work.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

using namespace kit;

ChatBox& AddChatBox(Node& group, float y, bool partner) {
  auto& box = AddBox(group, "Box", At({CustLayoutGroup::kBoxX, y}, {0, 0})).SetActive(false).Add<ChatBox>();
  const Color ground = partner ? theme::kRaised : theme::kPaper;
  Node& back = AddShape(box.node(), "Back", At(anchor::kLeft, {0, 0}, ChatBox::zero), ground, theme::kRadius).node();
  box.BackImgRect = back.SetMask(true);
  AddShape(back, "Stripe", At(anchor::kLeft, {0, 0}, {8, ChatBox::zero.y}), partner ? theme::kAccent : theme::kThread);
  const theme::TextStyle style = theme::kNarration.Sized(56).In(partner ? theme::kPaper : theme::kInk);
  box.ContentText =
      AddText(back, "Text", At(anchor::kLeft, {72, 2}, {1000, 100}), style, "", anchor::kLeft).SetWrap(false);
  return box;
}

CustLayoutGroup& AddChatGroup(ChatUI& chat, Node& floor, ChatType type) {
  const bool partner = type == ChatType::YouChat;
  const Vec2 place = partner ? Vec2(-480, chat.FirstLayoutY) : Vec2(190, chat.SecLayoutY);
  auto& group = AddBox(floor, partner ? "Partner" : "Player", At(place, {0, 0})).Add<CustLayoutGroup>();
  group.chatui = chat;
  group.type = type;
  // The speakers' rows take turns.
  group.SecY = 2 * (chat.SecLayoutY - chat.FirstLayoutY);
  (partner ? chat.YouChatBoxs : chat.MyChatBoxs) = {AddChatBox(group.node(), group.FirstY, partner),
                                                    AddChatBox(group.node(), group.SecY, partner)};
  return group;
}

void AddVoiceBox(DissBox& panel, int index) {
  const Vec2 rest = Vec2(DissBox::boxactivepos[index]) * Vec2(1.2f, 0.8f);
  auto& box = AddBox(panel.node(), "Box" + std::to_string(index), At(rest, {0, 0})).Add<BoxItem>();
  box.phase = 1.7f * index;
  box.BackImg = AddPanel(box.node(), "Back", At({0, 0}, {270, 130}), panel.colors[1]);
  const script::Voice& voice = script::kHeldVoices.at(index);
  box.MesText = AddText(box.node(), "Message", At({0, 0}, {440, 100}), theme::kDocument, voice.file);
  box.ConText = AddText(box.node(), "Speaker", At({0, 84}, {440, 40}), theme::kStrong.In(theme::kAccent), voice.name);
  box.ConText->node().SetActive(false);
  box.node().Add<Button>().on_click.Add(panel, [panel = Handle<DissBox>(panel), index] {
    panel->Boxs[index]->swaying ? panel->ActiveDissBox(index, script::kHeldVoices.at(index).words)
                                : panel->RecycleDissBox(index);
  });
  panel.Boxs[index] = box;
}

}  // namespace

void BuildChatBoxScene(Node& root) {
  AddTitledBackdrop(root, script::kChatBox.title, script::kChatBox.help);
  const Handle<ChatUI> chat = AddScreen<ChatUI>(root, "Chat");
  Node& floor = AddBox(*chat->Frame(), "Groups", At({0, -660}, {0, 0}));
  chat->YouCustLayoutGroup = AddChatGroup(*chat, floor, ChatType::YouChat);
  chat->MyCustLayoutGroup = AddChatGroup(*chat, floor, ChatType::MyChat);
  Node& talking = AddBox(*chat->Frame(), "Talking", At({0, -280}, {160, 48})).SetActive(false);
  AddShape(talking, "Lamp", At(anchor::kLeft, {16, 0}, {16, 16}), theme::kFound, 8);
  AddText(talking, "Caption", Whole({32, 0, 0, 0}), theme::kBody.In(theme::kDim), "通话中");
  chat->Takeingobj = talking;

  AddOffers(root, {{"第一夜", [chat] { chat->TriggerTake(script::kFirstNightCall, nullptr); }},
                   {"第十五夜", [chat] { chat->TriggerTake(script::kFifteenthNightCall, nullptr); }},
                   {"挂断", [chat] { chat->RecycleAllTake(); }}});
}

void BuildFourBoxScene(Node& root) {
  AddTitledBackdrop(root, script::kFourBox.title, script::kFourBox.help);
  AddPicture(root, "Stone", At({0, 20}, {220, 220}), "Pictures/stone");
  auto& panel = AddBox(root, "Boxes", Whole()).Add<DissBox>();
  panel.colors = {theme::kEdge, theme::kPanel};
  for (int index = 0; index < std::ssize(panel.Boxs); ++index) AddVoiceBox(panel, index);
}

}  // namespace dravok
