/*
 * Turns the ingredient labels linked to the coffee machine's card into a drink. `ShowIngredients`
 * lists them when the window opens; `Brew`, reached from the window's button, reads their shares
 * and tests them against the recipe table. A match types the drink's name and may give a label,
 * and anything else ends in `Refuse`.
 */
#include <optional>

#include "board/puzzles/am_label_item.h"
#include "board/registry/unit_item_manager.h"
#include "board/windows/drive/u_disc_item_ui.h"
#include "story/events/game_event.h"

namespace dravok {
namespace {

// Each is the share of a linked ingredient.
using Share = std::optional<float>;

struct Recipe {
  const char* drink;
  int label;
  int flag;
  bool (*fits)(Share powder, Share milk, Share chocolate);
};

// Both bounds count, and an ingredient that isn't linked never fits.
bool Within(Share share, float least, float most) { return share && *share >= least && *share <= most; }
// The fraction is cut off, not rounded: 25.9 passes for 25, but 26 doesn't.
bool About(Share share, int whole) { return share && static_cast<int>(*share) == whole; }

// The milk share keeps the recipes apart (20 to 25, 14 to under 15, above 0 to 10, none linked),
// so at most one fits. A new recipe that overlaps another would make the order matter.
constexpr Recipe kRecipes[] = {
    {"摩卡咖啡", 607, 600102,
     [](Share powder, Share milk, Share chocolate) {
       return Within(powder, 0, 10) && Within(milk, 20, 25) && Within(chocolate, 15, 18);
     }},
    {"奇诺咖啡", 608, 600103,
     [](Share powder, Share milk, Share chocolate) {
       return About(powder, 25) && About(milk, 14) && About(chocolate, 22);
     }},
    {"拿铁咖啡", 606, 600104,
     [](Share powder, Share milk, Share chocolate) {
       return Within(powder, 0, 10) && Within(milk, 0, 10) && *milk > 0 && !chocolate;
     }},
    {"美式咖啡", 605, 600101, [](Share powder, Share milk, Share) { return Within(powder, 25, 30) && !milk; }},
};

constexpr int kMilk = 602, kChocolate = 603, kPowder = 604;

}  // namespace

void UDiscItemUI::ShowIngredients(bool same_card) {
  std::string list;
  for (const Handle<LabelItem>& label : m_labelitems) {
    if (label.As<AmLabelItem>()) list += label->content + "\n";
  }
  Title->SetText("# 未调制");
  InsertText->SetText("# 调制");
  SetContentData(list.empty() ? "原料未放入" : list);
  // The panel may stand as another device left it.
  if (!same_card) UpdateHeight(defalutheight);
}

void UDiscItemUI::Brew() {
  const auto share = [this](int id) {
    const auto ingredient = GetLabel(id).As<AmLabelItem>();
    return ingredient ? Share(ingredient->percentage) : std::nullopt;
  };
  if (!share(kPowder)) return;
  for (const Recipe& recipe : kRecipes) {
    if (!recipe.fits(share(kPowder), share(kMilk), share(kChocolate))) continue;
    SetUnLockData(std::string("[调制成功]\n") + recipe.drink, defalutheight, "# 成功", "# 调制", true);
    // Brewing the same drink again still shows success, but its label is given only the first
    // time.
    if (GameEvent::Instance()->SetFlagOnce(recipe.flag)) UnitItemManager::Instance()->GiveLabel(recipe.label);
    return;
  }
  Refuse("调配失败", "# 调制失败", "# 调制");
}

}  // namespace dravok
