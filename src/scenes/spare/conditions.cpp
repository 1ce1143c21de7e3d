#include "board/conditions/item.h"
#include "board/conditions/item_drag.h"
#include "board/conditions/item_manager.h"
#include "board/conditions/item_ui.h"
#include "engine/app/resources.h"
#include "engine/time/timed_work.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

using namespace kit;

Text& AddFace(Node& body, const char* name, const char* word, Color color) {
  Node& tab = AddShape(body, name, At(anchor::kTopLeft, {28, -28}, {110, 48}), color, 4).node();
  return AddText(tab, "Word", Whole(), theme::kBadge.Sized(28), word);
}

void BuildConditionCard(Node& node) {
  auto& card = node.SetSize({380, 300}).Add<Item>();
  node.Add<ItemDrag>().item = card;
  Node& body = AddBox(node, "Body", Whole());
  card.BodyObj = body;
  AddShadow(body, Whole());
  card.DragImg = AddPanel(body, "Paper", Whole());
  card.IfText = AddFace(body, "If", "条件", theme::kAccent);
  card.IfObj = card.IfText->node().Parent();
  card.ResultText = AddFace(body, "Result", "结果", theme::kPaper);
  card.ResultObj = card.ResultText->node().Parent();
  card.ContentText = AddText(body, "Content", At({0, 10}, {324, 90}), theme::kHeading, "", anchor::kLeft);
  card.Btn = AddButton(body, "Flip", At(anchor::kBottomRight, {-24, 24}, {140, theme::kTouch}), "翻面");
  card.SignImg = AddShape(node, "Sign", Whole(), kClear);
  card.SignImg->node().tag = ItemDrag::kSignTag;
}

void Deal(ItemUI& screen) {
  ItemManager& puzzle = *ItemManager::Instance();
  screen.StartSequence(puzzle.Init(screen));
  const int count = static_cast<int>(puzzle.itemcfgs.size());
  for (int id = 1; id <= count; ++id) {
    Node& card = screen.CreatItem(id)->node().SetLocalPosition(Vec2(240 * (2 * id - count - 1), 0));
    card.name = "Card" + std::to_string(id);
  }
}

}  // namespace

void BuildConditionsScene(Node& root) {
  AddTitledBackdrop(root, script::kConditions.title, script::kConditions.help);
  const Handle<ItemUI> screen = AddScreen<ItemUI>(root, "Conditions");
  Node& frame = *screen->Frame();
  const Handle<Text> verdict = AddText(frame, "Verdict", At({0, -240}, {1500, 90}), theme::kNarration);
  screen->ItemParent = AddBox(frame, "Cards", At({0, 80}, {0, 0}));
  screen->RunBtn = AddButton(frame, "Run", At(anchor::kBottom, {0, theme::kMargin}, {240, 80}), "推演", Look::kPrimary);
  screen->on_checked.Add(
      verdict, [verdict](const ItemTaskCfg* task) { verdict->SetText(task ? task->Take : script::kNoConclusion); });
  CallAfter(screen, 0, [screen] { Deal(*screen); });
}

void RegisterConditionTemplates() { resources::RegisterTemplate("Item/Item", BuildConditionCard); }

}  // namespace dravok
