/*
 * Builds the menu's entries, the join tip and the community panel, and wires them to one MainUI on
 * the entries' column. Entries and community links are both made into a MenuItemUI by MakeItem,
 * and the index it stores is also their place in the tables of names, positions and captions. The
 * entries hang on one node and the tip and panel on another, so that other screens can lie between
 * them.
 */
#include "scenes/menu/menu_entries.h"

#include "scenes/kit/kit.h"
#include "shell/menu/join_item.h"
#include "shell/menu/main_ui.h"
#include "shell/services/community.h"

namespace dravok {
namespace {

using namespace kit;

// An entry's index also picks from MainUI::InitPos, MainUI::DefalutName and MainUI::Items, so the
// order has to match theirs, and there must be a name for each of the Items.
constexpr std::array kEntryNames{"Start", "Timeline", "Achievements", "Join"};

struct LinkLook {
  const char* name;
  const char* picture;
  const char* title;
};
// In the order of CommunityLink.
constexpr std::array kLinks{
    LinkLook{"ChatGroup", "Pictures/menu/chat_group", "玩家群聊"},
    LinkLook{"VideoSite", "Pictures/menu/video_site", "视频主页"},
    LinkLook{"Microblog", "Pictures/menu/microblog", "开发动态"},
};

// The button has to come from AddButton, since its caption is looked up.
MenuItemUI& MakeItem(Button& button, int index) {
  auto& item = button.node().Add<MenuItemUI>();
  item.Index = index;
  item.Btn = button;
  item.Txt = CaptionOf(button);
  item.canvasGroup = button.node().Add<CanvasGroup>();
  return item;
}

MenuItemUI& AddEntry(Node& column, int index) {
  Button& button = AddButton(column, kEntryNames[index], At({MainUI::kShownX, MainUI::InitPos[index]}, {400, 74}),
                             MainUI::DefalutName[index]);
  AddShape(button.node(), "Mark", At(anchor::kLeft, {0, 0}, {8, 74}), index == 0 ? theme::kAccent : theme::kEdge, 2);
  Text& label = CaptionOf(button).SetFontSize(34).SetAlignment(anchor::kLeft).SetWrap(false);
  // Replaces the 12 that AddButton leaves on the left, to clear the mark, which is 8 wide.
  label.node().Stretch({40, 0, 12, 0});
  return MakeItem(button, index);
}

MenuItemUI& AddLink(Node& panel, int index) {
  const LinkLook& look = kLinks[index];
  // The index is cast as it is, so a row of kLinks out of order would show one link and ask about
  // another. The answer is taken once, while building, and picks only the icon's tint and the
  // state line; the button is wired either way.
  const bool open = HasCommunityLink(static_cast<CommunityLink>(index));
  // Indices 0, 1 and 2 give x = -290, 0 and 290. At 260 wide, that leaves 30 between the cards.
  Button& button = AddButton(panel, look.name, At({290.f * (index - 1), -70}, {260, 300}), look.title);
  button.node().Get<Image>()->SetColor(theme::kRaised);
  // A strip 300 - 160 - 80 = 60 high, between the icon, which ends 138 below the top, and the
  // state line, which begins at 226.
  CaptionOf(button).node().Stretch({12, 160, 12, 80});
  AddPicture(button.node(), "Icon", At({0, 60}, {96, 96}), look.picture, open ? theme::kAccent : theme::kDim);
  AddText(button.node(), "State", At({0, -96}, {230, 40}), theme::kCaption, open ? "点击前往" : "暂未开放");
  return MakeItem(button, index);
}

void AddCommunityPanel(Node& parent, MainUI& menu) {
  menu.JoinItemsCanvas = AddOverlay(parent, "Community");
  AddShade(menu.JoinItemsCanvas->node(), theme::kShade.WithAlpha(0.7f));
  const Spot spot = At({390, 0}, {960, 560});
  AddShadow(menu.JoinItemsCanvas->node(), spot);
  Node& panel = AddPanel(menu.JoinItemsCanvas->node(), "Panel", spot).node();
  AddText(panel, "Title", At(anchor::kTopLeft, {60, -44}, {700, 64}), theme::kTitle, "加入群聊", anchor::kLeft);
  AddText(panel, "Lead", At(anchor::kTopLeft, {60, -116}, {840, 48}), theme::kBody.In(theme::kDim),
          "和其他调查员交换线索。", anchor::kLeft);

  auto& links = menu.JoinItemsCanvas->node().Add<JoinItem>();
  for (int index = 0; index < std::ssize(kLinks); ++index) links.menus.push_back(AddLink(panel, index));
}

void AddJoinTip(Node& parent, MainUI& menu) {
  menu.JoinTipBtn = AddButton(parent, "JoinTip", At({390, -456}, {420, 64}), "卡住了？来群里聊聊", Look::kPaper);
  menu.JoinTipObj = menu.JoinTipBtn->node().SetActive(false);
  AddShape(*menu.JoinTipObj, "Edge", At(anchor::kLeft, {0, 0}, {10, 64}), theme::kThread, 2);
}

}  // namespace

MainUI& BuildMenuEntries(Node& back, Node& front) {
  // Placed so that the last slot, where the way back goes, lies in the other screens' footer.
  Node& column = AddBox(front, "Entries", At({-297, -150}, {0, 0}));
  auto& menu = column.Add<MainUI>();
  for (int index = 0; index < std::ssize(menu.Items); ++index) menu.Items[index] = AddEntry(column, index);
  // Before the panel on the same node, so that the open panel and its shade cover the tip.
  AddJoinTip(back, menu);
  // Under the other screens: the panel stays open until the way back from one of them, which it must not cover.
  AddCommunityPanel(back, menu);
  column.BringToFront();
  return menu;
}

}  // namespace dravok
