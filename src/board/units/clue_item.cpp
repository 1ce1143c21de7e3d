#include "board/units/clue_item.h"

#include <algorithm>

#include "board/lines/line.h"
#include "board/registry/unit_item_manager.h"
#include "board/tasks/task_manager.h"
#include "board/units/label_item.h"
#include "board/windows/unit_ui_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "framework/pools/pool_manager.h"
#include "shell/state/game_manager.h"
#include "story/events/game_event.h"
#include "story/guide/guide_manager.h"
#include "story/typing/take_item_ui.h"

namespace dravok {
namespace {

constexpr float kBadgeTuckedX = -50;
constexpr std::array<const char*, 5> kKindNames{"File", "Chat", "Think", "Flash", "Infer"};

// The tutorial: reading its first card deals the next two, and ends the reading of cards at the first tap.
constexpr int kFirstCard = 1;
constexpr int kRecordCard = 2;
constexpr int kThirdCard = 3;
constexpr int kFirstCardRead = 10000;

}  // namespace

void ClueItem::Created() {
  ItemUnit::Created();
  Btn->on_click.Add(this, [this] { BtnOnClick(); });
}

void ClueItem::Init(int id, bool /*isthink*/) {
  ID = id;
  cfg = UnitItemManager::Instance()->clueitemcfgs.at(id);
  SetMainText(cfg->Title);
  Type = cfg->Type;
  if (Type == card_type::kTwoLinks) {
    LIMITCONTENT = 2;
  } else if (Type == card_type::kThought) {
    GameManager::Instance()->thinkitem = this;
    // The state lasts from one thought card to the next.
    SetMainText(GameManager::Instance()->ThinkTitle());
  }
  HideIcons();
  // A kind without an icon has no word either, whatever the card was before.
  if (Icontext) Icontext->SetText("");
  InitIcon(Type);
}

void ClueItem::OnCreat() {
  ItemUnit::OnCreat();
  tween::Fade(canvasGroup, 1, 0.5f);
  // Nothing of a pooled card's former life shows; a card that a save brings back is as complete as it was.
  trigger = false;
  task = nullptr;
  nowstate = Complete() ? kComplete : kUnlinked;
  ShowBadge(nowstate);
  ShowSign(Complete());
  if (Stateobj) Stateobj->SetLocalPosition(Vec2(kBadgeRestX, Stateobj->LocalPosition().y));
}

// The card has become another one in place, as at a switch of memory layers: it says "更 新", or "已完成" when the new
// one is complete. Its task is the new card's, or a tap would run the one that the card was before.
void ClueItem::OnRefresh() {
  task = m_units.empty() ? nullptr : TaskManager::Instance()->GetTask(this);
  ChangeState(kUpdated);
  RefreshState();
}

void ClueItem::Leave() {
  // Ends a fade-in that is still under way.
  tween::Kill(canvasGroup.Get());
  tween::Fade(canvasGroup, 0, 0.5f).OnComplete(this, [this] { ReturnToPool(); });
  HideIcons();
  if (SignImg && colors.size() >= 4) SignImg->SetColor(colors[3]);

  if (Type == card_type::kSubway) {
    DebugEX::Log("调用这里了");
    GameManager::Instance()->m_way_itemunits.clear();
  } else if (Type == card_type::kDrive) {
    UnitUIManager::Instance()->UDiscItemUI->OnDestroyUI();
  } else if (Type == card_type::kChat) {
    UnitUIManager::Instance()->ChatItemUI->OnDestroyUI();
  }
}

void ClueItem::ReturnToPool() {
  OnReycleEnd();
  UnitItemManager::Instance()->RemoveAlreadClueBorn(std::exchange(AcquireBorn, kNoSlot));
  PoolManager::Instance()->ItemPool.Recycle(node());
}

// --- Look

void ClueItem::SetMainText(const std::string& main) {
  if (!MainText) return;
  MainText->SetText(main);
  title_ = main;
}

void ClueItem::SetSignText(const std::string& content) {
  if (SignText) SignText->SetText(content);
}

void ClueItem::InitIcon(int type) {
  DebugEX::Log("初始化类型是", type);
  switch (type) {
    case card_type::kPlain:
    case card_type::kLetter:
      return SetClueType(ClueType::File);
    case card_type::kThought:
      return SetClueType(ClueType::Think);
    case card_type::kChat:
      return SetClueType(ClueType::Chat);
    case card_type::kDrive:
      return SetClueType(ClueType::Flash);
    case card_type::kInference:
      return SetClueType(ClueType::Infer);
  }
}

void ClueItem::SetClueType(ClueType clueType) {
  const auto kind = static_cast<std::size_t>(clueType);
  DebugEX::Log("设置线索类型是", kKindNames[kind]);
  if (Iconimgs.size() >= kKindNames.size()) Iconimgs[kind]->node().SetActive(true);
  if (Icontext) Icontext->SetText(kKindNames[kind]);
}

void ClueItem::HideIcons() {
  for (const Handle<Image>& icon : Iconimgs) icon->node().SetActive(false);
}

void ClueItem::ChangeState(int state) {
  nowstate = state;
  if (!Stateobj) return;
  // Each change runs its own slide; the last one called shows last.
  tween::MoveLocalX(Stateobj, kBadgeTuckedX, 0.2f).OnComplete(this, [this, state] {
    ShowBadge(state);
    tween::MoveLocalX(Stateobj, kBadgeRestX, 0.2f);
  });
}

void ClueItem::ShowBadge(int state) {
  if (!Stateobj) return;
  StateImg->SetColor(statecolors.at(state));
  StateText->SetText(states.at(state));
}

void ClueItem::ShowSign(bool complete) {
  const std::size_t color = complete ? 2 : 3;
  if (SignImg && color < colors.size()) SignImg->SetColor(colors[color]);
  SetSignText(complete ? "Complete" : "");
}

void ClueItem::ChangeSelectState() {
  ItemUnit::ChangeSelectState();
  select = true;
}

void ClueItem::ChangeNormalState() {
  ItemUnit::ChangeNormalState();
  select = false;
}

// The badge stands over the top edge, and comes and goes.
Rect ClueItem::Covers() const {
  const Rect frame = ItemUnit::Covers();
  return Stateobj ? frame.Union(Stateobj->WorldRect()) : frame;
}

// --- Completion

bool ClueItem::Complete() const { return std::ranges::count(GameEvent::Instance()->AlreadyClue, ID) > 0; }

void ClueItem::SetComplete() {
  if (!Complete()) GameEvent::Instance()->AlreadyClue.push_back(ID);
  ShowSign(true);
  ChangeState(kComplete);
}

void ClueItem::RefreshState() {
  DebugEX::Log("刷新状态", Complete());
  if (!Complete()) return ShowSign(false);
  ChangeState(kComplete);
  SetComplete();
}

// --- Links

void ClueItem::SetLine(Handle<Line> line) {
  ItemUnit::SetLine(line);
  if (const auto label = line->OtherEnd(*this).As<LabelItem>()) labelitems.push_back(label);
}

void ClueItem::Forget(Handle<Line> line) {
  ItemUnit::Forget(line);
  std::erase(labelitems, line->OtherEnd(*this).As<LabelItem>());
}

void ClueItem::OnLineCreate(Handle<ItemUnit> item) {
  CheckTask();
  if (!Complete()) ChangeState(kLinked);
  const auto label = item.As<LabelItem>();
  if (label && Type == card_type::kThought) label->OnThinkRefresh(GameManager::Instance()->Think);
}

void ClueItem::OnLineDestory(Handle<ItemUnit> /*item*/) {
  CheckTask();
  if (m_units.empty()) ChangeState(kUnlinked);
}

void ClueItem::CheckTask() {
  const TaskCfg* found = TaskManager::Instance()->GetTask(this);
  DebugEX::LogError("当前连接数位null", static_cast<int>(m_units.size()));
  if (m_units.empty()) {
    if (nowstate != kUnlinked) {
      ChangeState(kUnlinked);
      task = nullptr;
      DebugEX::LogError("当前连接数位null");
    }
    return;
  }
  if (found && found != task && !GameEvent::Instance()->GetAlreadyContainId(found->Event)) ChangeState(kUpdated);
  task = found;
}

// --- Taps

void ClueItem::BtnOnClick() {
  OnClick();
  if (select) {
    OnSelectClick();
  } else if (const auto audio = AudioManager::Instance()) {
    audio->PlayDefaultClickAudio();
  }
  // The card's event may have taken it off the board.
  if (leaving_) return;
  UnitItemManager::Instance()->ChangeNowItemUnit(this);
  if (nowstate == kUpdated) ChangeState(Complete() ? kComplete : m_units.empty() ? kUnlinked : kLinked);
}

void ClueItem::OnClick() {
  if (Type == card_type::kPlain && !trigger && !GameEvent::Instance()->GetAlreadyContainId(kFirstCardRead)) {
    // By the time that the bubble closes, this may be another card.
    const auto read = [this, id = ID] {
      if (!leaving_ && ID == id) OnNext();
    };
    TakeItemUI::Instance()->Take(cfg->Args, Owned(this, read), ColorType::White, 0);
    SetComplete();
  }
  if (ID == kRecordCard) GuideManager::Advance(3);
}

void ClueItem::OnSelectClick() {
  if (Type != card_type::kPlain) {
    UnitUIManager::Instance()->OpenUI(Type, labelitems, cfg->Event.at(0), this);
  } else if (task) {
    GameEvent::Instance()->TriggerEvent(task, nullptr);
  } else {
    TakeItemUI::Instance()->Take(cfg->Args, nullptr, ColorType::White, 0);
  }
}

void ClueItem::OnNext() {
  trigger = true;
  ChangeNormalState();
  const auto board = UnitItemManager::Instance();
  board->ChangeNowItemUnit(nullptr);
  if (cfg->Event.empty()) return;
  if (cfg->Event.front() != 0) {
    for (const int label : cfg->Event) board->GiveLabel(label);
  } else if (ID == kFirstCard) {
    GuideManager::Advance(2);
    board->GiveClue(kRecordCard);
    board->GiveClue(kThirdCard);
    GameEvent::Instance()->AlreadyCompleteEvent.push_back(kFirstCardRead);
  }
}

}  // namespace dravok
