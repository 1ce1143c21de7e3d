/*
 * Lays out the achievements page and, separately, the look of a single row. The page hands its
 * counter, store box, button and list content to the AhievementUI on the screen's node; the list
 * starts without rows.
 */
#include "scenes/menu/achievements_screen.h"

#include "engine/app/screen.h"
#include "scenes/kit/kit.h"
#include "shell/menu/achieve_item.h"
#include "shell/menu/ahievement_ui.h"

namespace dravok {

using namespace kit;

void BuildAchievementsScreen(Node& screen) {
  Node& page = AddBox(screen, "Page", At({0, 0}, screen::kDesignSize));
  auto& achievements = screen.Add<AhievementUI>();

  AddPicture(page, "Halo", At({-640, -20}, {640, 640}), "Pictures/menu/halo");
  AddPicture(page, "Seal", At({-640, -20}, {240, 240}), "Pictures/menu/seal", theme::kAccent);
  AddText(page, "Title", At(anchor::kTopLeft, {122, -90}, {400, 120}), theme::kDisplay, "成就", anchor::kLeft);
  achievements.OnCompleteText = AddText(page, "Count", At(anchor::kTopLeft, {126, -220}, {400, 56}),
                                        theme::kHeading.In(theme::kAccent), "", anchor::kLeft);

  Node& store = AddBox(page, "Store", Whole());
  achievements.AchObj = store;
  achievements.TapOpenBtn = AddButton(store, "StorePage", At({-638, -371}, {400, 74}), "在商店中查看");

  // The rows are shown a quarter larger than they are built; the spacing and padding leave room for that.
  ScrollArea& list = AddScrollList(store, "List", At({270, 0}, {1160, 960}), 36);
  const Handle<StackLayout> rows = list.content->Get<StackLayout>();
  // AddScrollList turned this on; off, the rows keep their own width of 890 and are centred by the
  // alignment.
  rows->stretch_children = false;
  rows->alignment = anchor::kTop;
  // At 1.25 times, a row of 92 is 115 high and spills 11.5 over each end, within the 14 here.
  // Between two rows, 36 - 23 = 13 stays free.
  rows->padding.top = rows->padding.bottom = 14;
  achievements.AchPartentTr = list.content;
}

void BuildAchieveItem(Node& node) {
  node.SetSize({890, 92});
  AddPanel(node, "Face", Whole());
  auto& row = node.Add<AchieveItem>();
  row.canvasGroup = node.Add<CanvasGroup>();
  row.NameText = AddText(node, "Name", Whole({24, 8, 90, 44}), theme::kStrong.Sized(27), "", anchor::kLeft);
  row.ContentText = AddText(node, "Content", Whole({24, 48, 90, 8}), theme::kBody.Sized(23), "", anchor::kLeft);

  // One parent for the edge and the seal, so a single switch shows both. The seal takes 24 + 52 =
  // 76 from the right, within the 90 that the texts leave free.
  Node& mark = AddBox(node, "Reached", Whole()).SetActive(false);
  AddShape(mark, "Edge", At(anchor::kLeft, {0, 0}, {7, 92}), theme::kAccent, 2);
  AddPicture(mark, "Seal", At(anchor::kRight, {-24, 0}, {52, 52}), "Pictures/menu/seal", theme::kAccent);
  row.reached_mark = mark;
}

}  // namespace dravok
