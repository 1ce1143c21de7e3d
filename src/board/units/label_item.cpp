/*
 * Takes a label from its table row through taps and thought changes to its return to the pool.
 * `Init` loads the row for an id and serves both a fresh label and one that changes its id. A
 * change has two steps: `RefreshThisId` notes the coming id and fades the label out, then
 * `TakeComingID` runs `Init` again and moves the label to its new place in the board's register.
 * Between the two `ID` is still the old one, so code that asks what the label will be must use
 * `ComingID`. `Leave` cancels a change under way before it fades the label out.
 */
#include "board/units/label_item.h"

#include <utility>

#include "board/puzzles/pass_key_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/drag.h"
#include "board/windows/unit_ui_manager.h"
#include "engine/time/timed_work.h"
#include "engine/widgets/layout.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"

namespace dravok {
namespace {

constexpr float kNewMarkY = 13.1f;
constexpr float kSharp = 512;
constexpr float kBlurred = 30;

}  // namespace

void LabelItem::Created() {
  ItemUnit::Created();
  Btn->on_click.Add(this, [this] { BtnOnClick(); });
  BtnRect = Btn->node();
  canvsgroup = node().Get<CanvasGroup>();
}

void LabelItem::Init(int id, bool isthink) {
  ID = id;
  DebugEX::Log("创建Labelitem Init", id);
  // Needed before the text is set, since `RefreshMainText` measures the label only once `BackRect`
  // is there.
  BackRect = SelectImg->node();
  cfg = UnitItemManager::Instance()->labelItemCfgs.at(id);
  // A thought change leaves `OwnID` alone, so the label still knows what to turn back to. It must
  // be set before `InitThinkRefresh`, which files it under state 0.
  if (!isthink) OwnID = id;
  SetMainText(cfg->Title);
  InitThinkRefresh(cfg->Think);
  OnRefresh();
  // Once more, for a creator that goes on to change the text.
  CallAfter(this, 0.1f, [this] { RefreshBackImg(); });

  args = cfg->Args;
  // Only the pool makes a key label plain again.
  if (args.size() >= 2 && args.front() == "key") {
    isKeypass = true;
    // The first argument is only the marker: {"key", "a", "b"} registers the characters "a" and
    // "b" under this id.
    PassKeyManager::Instance()->AddPassKeyData(id, {args.begin() + 1, args.end()});
  }
  if (StripeImg) StripeImg->SetColor(stripecolors[isKeypass ? 1 : 0]);
}

void LabelItem::OnCreat() {
  ItemUnit::OnCreat();
  tween::Fade(canvsgroup, 1, 0.7f);
  if (havanew) OpenNewLable();
}

void LabelItem::Leave() {
  // Without this the end of the tint would call `TakeComingID` on a label that is leaving, and
  // find no coming id there.
  change_.Kill();
  coming_id_.reset();
  if (const auto board = UnitItemManager::Instance(); board && std::exchange(select, false)) {
    board->ChangeNowItemUnit(nullptr);
  }
  ChangeNormalState();
  ID = 0;
  MainText->SetText("");
  OnRefresh();
  // Ends a fade-in that is still under way.
  tween::Kill(canvsgroup.Get());
  tween::Fade(canvsgroup, 0, 0.5f).OnComplete(this, [this] {
    // The spawn slot is given up only when the fade has ended, and `AcquireBorn` is back at
    // `kNoSlot` before the node enters the pool.
    UnitItemManager::Instance()->RemoveAlreadLabelBorn(std::exchange(AcquireBorn, kNoSlot));
    PoolManager::Instance()->ItemPool.Recycle(node());
  });
}

void LabelItem::OnRecycle() {
  ThinkRefresh.clear();
  isKeypass = false;
  // The next use shows the "new" mark again unless its creator calls `SetHaveNew(false)` before
  // `OnCreat`.
  havanew = true;
  MainText->ClearMaterial();
  if (!NewObj) return;
  NewObj->SetActive(false);
  // Back to the hidden position, so that the next `OpenNewLable` has a distance to slide.
  NewMaskObj->SetLocalPosition(Vec2(kNewMarkHiddenX, NewMaskObj->LocalPosition().y));
}

// --- Look

void LabelItem::SetMainText(const std::string& text) {
  if (MainText) RefreshMainText(text);
}

void LabelItem::RefreshMainText(const std::string& text) {
  MainText->SetText(text);
  content = text;
  if (BackRect) OnRefresh();
}

std::string LabelItem::GetContent() const { return isKeypass ? PassKeyManager::Instance()->GetPassKey(ID) : content; }

void LabelItem::OnRefresh() {
  // The layout comes first, because the size read below would otherwise still be that of the
  // previous text. The shadow, the button and the unit's own node then take that size.
  RebuildLayout(*BackRect);
  const Vec2 size = BackRect->Size();
  if (ShadowRect) ShadowRect->SetSize(size);
  BtnRect->SetSize(size);
  node().SetSize(size);
  // Half the width to the left of the centre: on a label 200 wide the mark sits at x = -100.
  if (NewObj) NewObj->SetLocalPosition(Vec2(-0.5f * size.x, kNewMarkY));
}

void LabelItem::RefreshBackImg() {
  // The qualified name keeps the call to this class's version, even if a derived label overrides
  // `OnRefresh`.
  LabelItem::OnRefresh();
  DebugEX::Log("刷新背景图片", ID);
  UpdateLineFrame();
}

void LabelItem::UpdateLineFrame() {
  if (drag) drag->UpdateLineFrame();
}

void LabelItem::OpenNewLable() {
  if (!NewObj) return;
  NewObj->SetActive(true);
  tween::MoveLocalX(NewMaskObj, 0, 0.3f);
}

void LabelItem::CloseNewLable() {
  if (!NewObj || !NewObj->ActiveSelf()) return;
  tween::MoveLocalX(NewMaskObj, kNewMarkHiddenX, 0.3f).OnComplete(this, [this] { NewObj->SetActive(false); });
}

void LabelItem::OnDrak(Action action) { Pixelate(kBlurred, std::move(action)); }

// The "new" mark stands over the top edge, and comes and goes.
Rect LabelItem::Covers() const {
  const Rect frame = ItemUnit::Covers();
  return NewObj ? frame.Union(NewObj->WorldRect()) : frame;
}

void LabelItem::OnUsual(Action action) { Pixelate(kSharp, std::move(action)); }

void LabelItem::Pixelate(float size, Action action) {
  MainText->SetMaterial(drakmaterial);
  MainText->EditMaterial().SetKeyword("PIXELATE_ON", true).SetFloat("_PixelateSize", kSharp);
  tween::Property(MainText, "_FadeAmount", 0.5f, 3);
  // `action` hangs on the pixel size alone; the fade beside it has a longer duration and doesn't
  // hold it up.
  tween::Property(MainText, "_PixelateSize", size, 1).OnComplete(this, std::move(action));
}

// --- Taps

void LabelItem::ChangeNormalState() {
  ItemUnit::ChangeNormalState();
  // After a deselection the next tap counts as a first one again.
  doubleclick = false;
}

void LabelItem::BtnOnClick() {
  const auto board = UnitItemManager::Instance();
  // A second tap starts the selection afresh, so it never links the label with a card tapped between the two.
  if (std::exchange(doubleclick, !doubleclick)) {
    if (isKeypass) UnitUIManager::Instance()->OpenPassKeyItemUI(ID, args, this);
    if (board) board->ChangeNowItemUnit(nullptr);
  }
  select = !select;
  if (select) CloseNewLable();
  if (board) board->ChangeNowItemUnit(this);
}

// --- Thought variants

void LabelItem::InitThinkRefresh(const std::vector<std::string>& data) {
  ThinkRefresh[0] = OwnID;
  for (const std::string& entry : data) {
    const std::size_t slash = entry.find('/');
    // An entry "2/40" means that in thought state 2 this label is label 40. Entries without a
    // slash are skipped, and a part that doesn't start with a number makes `std::stoi` throw.
    if (slash != std::string::npos)
      ThinkRefresh[std::stoi(entry.substr(0, slash))] = std::stoi(entry.substr(slash + 1));
  }
}

// The thought card turns the labels that are linked to it (`ClueItem::OnLineCreate`); one that leaves it turns back.
void LabelItem::OnLineDestory(Handle<ItemUnit> item) {
  DebugEX::Log("物体连接销毁", item->ID);
  const auto card = item.As<ClueItem>();
  // `ComingID` also catches a change that is still fading: a label made as 5 and on its way to 9
  // is sent back to 5, although its `ID` may not have changed yet.
  if (card && card->Type == card_type::kThought && ComingID() != OwnID) RefreshThisId(OwnID);
}

void LabelItem::OnThinkRefresh(int thinkid) {
  DebugEX::Log("刷新思绪", thinkid);
  const auto variant = ThinkRefresh.find(thinkid);
  if (variant == ThinkRefresh.end()) return;
  const int newid = variant->second;
  DebugEX::Log("刷新思绪", "newid", newid);
  if (newid == ComingID()) return;
  const std::string& title = UnitItemManager::Instance()->labelItemCfgs.at(newid)->Title;
  // Sent before the change starts, while `ID` still names the old label, so the message can carry
  // both ids.
  MsgManager::Instance()->SendMessage(MSGInfo::REFRESHSIDE, ID, newid, title, eInfoType::normal);
  RefreshThisId(newid);
}

void LabelItem::RefreshThisId(int newid) {
  if (leaving_) return;
  coming_id_ = newid;
  // A later change replaces an earlier one that is still fading, so `TakeComingID` runs once, with
  // the latest id.
  change_.Kill();
  tween::Kill(canvsgroup.Get());
  tween::Fade(canvsgroup, 0, 0.25f);
  change_ = tween::Tint(SelectImg, kWhite, 0.25f).OnComplete(this, [this] { TakeComingID(); });
}

void LabelItem::TakeComingID() {
  const auto board = UnitItemManager::Instance();
  tween::Fade(canvsgroup, 1, 0.2f);
  if (board->LastItemUnit == this) board->CanelAllItemUnit();
  ChangeNormalState();
  // Saved because `Init` overwrites `ID`, and `Relist` needs the id under which the label is still
  // registered.
  const int old_id = ID;
  // The coming id is emptied before `Init` starts, so `ComingID` follows `ID` from here on. There
  // is a value to take because `RefreshThisId` sets it before the tint, and `Leave` kills the tint
  // before clearing it.
  Init(*std::exchange(coming_id_, std::nullopt), true);
  UnitItemManager::Relist(board->LabelItemsDic, this, old_id);
  MsgManager::Instance()->SendMessage(MSGInfo::REFRESHLABEL);
}

}  // namespace dravok
