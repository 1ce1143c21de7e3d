// The registry's creators of what the detail windows hold.
#include <stdexcept>

#include "board/registry/unit_item_manager.h"
#include "board/units/label_item.h"
#include "board/windows/video/video_item.h"
#include "conversations/chat/chat_side_item.h"
#include "conversations/mail/mail_side_item.h"
#include "framework/config/table_rows.h"
#include "framework/pools/pool_manager.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr int kThoughtSideId = 100;

// Takes a pooled side label by its path, hangs it under `parent` and fills it in. The node must
// carry a `T`, as `Init` is called on it at once; listing it by id is left to the caller.
template <class T>
Handle<T> SpawnSide(const std::string& path, Handle<Node> parent, int id, const std::string& content, int insert,
                    Handle<LabelItem> label) {
  const Handle<Node> node = PoolManager::Instance()->UISideLabelPool.Spawn(path);
  node->SetParent(parent);
  const Handle<T> side = node->Get<T>();
  side->Init(id, content, insert, label);
  return side;
}

// The chat and e-mail windows each list a label once.
void Register(InsertionMap<int, Handle<SideWindowItem>>& sides, int id, Handle<SideWindowItem> side) {
  if (!sides.emplace(id, side).second) throw std::logic_error("a side label of this id is listed already");
}

}  // namespace

// Not entered in `ChatSideDic`, so the refresh and destroy calls below cannot find this item by
// its id.
Handle<SideWindowItem> UnitItemManager::CreatSideWindLabelItem(Handle<Node> parent, int id, const std::string& content,
                                                               int insert, Handle<LabelItem> litem) {
  return SpawnSide<SideWindowItem>("Item/SideWindLabelItem", parent, id, content, insert, litem);
}

Handle<ChatSideItem> UnitItemManager::CreatSideChatLabelItem(Handle<Node> parent, int id, const std::string& content,
                                                             int insert, Handle<LabelItem> litem) {
  const auto side = SpawnSide<ChatSideItem>("Item/SideChatLabelItem", parent, id, content, insert, litem);
  Register(ChatSideDic, id, side);
  return side;
}

Handle<MailSideItem> UnitItemManager::CreateMailSideItem(Handle<Node> parent, int id, const std::string& content,
                                                         int insert, Handle<LabelItem> litem) {
  const auto side = SpawnSide<MailSideItem>("Item/SideMailLabelItem", parent, id, content, insert, litem);
  // Mail items share `ChatSideDic` with chat items, so an id listed by one kind is refused to the
  // other.
  Register(ChatSideDic, id, side);
  side->node().SetScale(1);
  return side;
}

Handle<SideWindowItem> UnitItemManager::CreatSideWindThinkItem(Handle<Node> parent) {
  const std::string title = GameManager::Instance()->ThinkTitle();
  // The thought entry belongs to no label, so its label is null and one number serves as both id
  // and insert value.
  return CreatSideWindLabelItem(parent, kThoughtSideId, title, kThoughtSideId, nullptr);
}

Handle<VideoItem> UnitItemManager::CreateVideoItem(int id, const std::vector<Vec2>& pos, Handle<Node> parent,
                                                   const VideoItemData& itemdata) {
  const Handle<Node> made = PoolManager::Instance()->ItemPool.Spawn("Item/VideoItem");
  made->SetParent(parent);
  // The marker stands at the second point of `pos`; with fewer than two points `at` throws.
  made->SetLocalPosition(Vec3(pos.at(1), 0));
  const Handle<VideoItem> marker = made->Get<VideoItem>();
  marker->ID = id;
  marker->InitData(pos, itemdata);
  return marker;
}

void UnitItemManager::RefreshChatItem(int id, int newid) {
  // An unlisted id throws here; an entry that is no `ChatSideItem` comes out null and stays as it
  // is.
  const auto side = ChatSideDic.at(id).As<ChatSideItem>();
  if (!side) return;
  side->OpenRefresh(Owned(this, [this, side, id, newid] {
    // The entry keeps its old id until this callback runs. When 7 becomes 12, it drops 7, refills
    // the same item with the title of label 12 and lists it under 12.
    ChatSideDic.erase(id);
    side->Init(newid, labelItemCfgs.at(newid)->Title, side->insertid, side->labelitem);
    ChatSideDic[newid] = side;
    side->OnRefresh();
  }));
}

void UnitItemManager::DestroyChatItem(int id) {
  const Handle<SideWindowItem> side = ChatSideDic.at(id);
  if (!side) return;
  // Unlisted first, so that the id no longer leads to a node that the pool may hand out again.
  ChatSideDic.erase(id);
  PoolManager::Instance()->UISideLabelPool.Recycle(side->node());
}

}  // namespace dravok
