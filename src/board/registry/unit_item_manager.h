#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "framework/containers/insertion_map.h"
#include "framework/core/single_mono.h"

namespace dravok {

class AmLabelItem;
class AmountClueItem;
class AmountLabelItem;
class ChatSideItem;
class ClueItem;
class ClueKeyItem;
class ClueScheduleItem;
class CombinationItem;
class DragBackGround;
class EffectCamera;
class ItemUnit;
class LabelItem;
class Line;
class MailSideItem;
class QuestionClueItem;
class RawImage;
class ReportLabelItem;
class SideWindowItem;
class StoneClueItem;
class TimeClueItem;
class TimeLabelItem;
class VideoItem;
struct ClueItemCfg;
struct LabelItemCfg;
struct VideoItemData;

enum class ItemUnitType { Clue, Label };

// As a creator's position: take a free spawn slot, or failing one a free place.
inline constexpr Vec3 kFreeSlot{0, 0, 0};

// The registry of the board: the one place where cards, labels and side labels are made, found, given new ids and
// destroyed. It also holds the selection by which two taps make a link, and opens each chapter on the middle of the
// board, since a pan left from the last one would carry this one's cards up to the edge.
class UnitItemManager : public SingleMono<UnitItemManager> {
 public:
  // Walked in the order in which the units came: so they are swept, gathered and saved.
  using Units = InsertionMap<int, Handle<ItemUnit>>;

  std::map<int, const ClueItemCfg*> clueitemcfgs;
  std::map<int, const LabelItemCfg*> labelItemCfgs;
  // The spawn slots, in the units' own plane, in the order in which they are taken. They are laid out over
  // `SlotsFrame`, and spread or close up with what another screen or board size shows.
  std::vector<Handle<Node>> ClueBorns;
  std::vector<Handle<Node>> LabelBorns;
  Rect SlotsFrame;
  Handle<Node> ClueItemParentTr;
  Handle<Node> LabelItemParentTr;
  // What is on the board, by id. A unit that is fading out is no longer listed.
  Units ClueItemsDic;
  Units LabelItemsDic;
  // The side labels of the chat and e-mail windows.
  InsertionMap<int, Handle<SideWindowItem>> ChatSideDic;
  std::vector<int> AlreadyClueBorns;
  std::vector<int> AlreadyLabelBorns;
  // The unit just tapped, and the selected one that waits for a partner.
  Handle<ItemUnit> NowItemUnit;
  Handle<ItemUnit> LastItemUnit;
  Handle<Button> BackCanelBtn;
  Handle<Button> DelectBtn;
  Handle<Node> DelectObj;
  // The scale of a card, and of a label.
  static constexpr Vec3 vector1{1, 1, 1};
  static constexpr Vec3 vector2{1.5f, 1.5f, 1};
  int cluescheduleIndex = 1000;
  Handle<EffectCamera> SceneEffect;
  // What the board's size setting scales and moves.
  Handle<Node> UnitItemParent;
  Handle<Node> MemenryObj;
  Handle<Node> MemenrySygnObj;
  Handle<DragBackGround> pan;

  void Init();
  void InitData() {}
  void RemoveUnitLine() {}
  void RemoveUnitData() {}
  void Recycle() { cluescheduleIndex = 1000; }

  // --- Cards. A second card of a registered id is made, but stays unregistered.
  Handle<ClueItem> CreatClueItem(int id, Vec3 pos = kFreeSlot);
  Handle<TimeClueItem> CreatTimeClueItem(int id, Vec3 pos = kFreeSlot);
  Handle<AmountClueItem> CreateAmountClueItem(int id, Vec3 pos = kFreeSlot);
  Handle<QuestionClueItem> CreatQuestionClueItem(int id, const std::string& content, Vec3 pos = kFreeSlot);
  Handle<CombinationItem> CreateCombinationItem(int id, const std::string& content, Vec3 pos = kFreeSlot);
  Handle<ClueKeyItem> CreatClueKeyItem(int id, const std::string& key, const std::string& sign, Vec3 pos = kFreeSlot);
  Handle<ClueScheduleItem> CreatClueScheduleItem(Vec3 pos = kFreeSlot);
  // The stone lies in the middle of the board, or at the free place nearest to it. Its id must not be registered.
  Handle<StoneClueItem> CreatDravokItem(int id);
  Handle<StoneClueItem> CreatWhiteStoneItem(int id);

  // --- Labels. A second label of a registered id takes the place of the first in the registry.
  Handle<LabelItem> CreatLabelItem(int id, Vec3 pos = kFreeSlot, const std::string& poolname = "", bool havanew = true);
  Handle<LabelItem> CreatLabelItem(int id, Handle<ItemUnit> item1, Handle<ItemUnit> item2);
  Handle<LabelItem> CreatLabelItem(int id, Handle<ItemUnit> item);
  Handle<ReportLabelItem> CreateReportLabelItem(int id, Vec3 pos);
  Handle<TimeLabelItem> CreateTimeLabelItem(int id, Vec3 pos, bool havanew);
  Handle<AmountLabelItem> CreateAmountLabelItem(int id, Vec3 pos, bool havanew);
  Handle<AmLabelItem> CreateAmLabelItem(int id, Vec3 pos, bool havanew);

  // --- Rewards: as the plain creators, but nothing is made, and the result is empty, when the player has it already.
  // A card comes with the face that it has in the layer of the moment.
  Handle<ClueItem> GiveClue(int id, Vec3 pos = kFreeSlot);
  Handle<LabelItem> GiveLabel(int id, Vec3 pos = kFreeSlot, bool havanew = true);
  // At the free place nearest to `wish`, which is `wish` itself while nothing lies there.
  Handle<LabelItem> GiveLabelNear(int id, Vec3 wish);
  // A label that no one sees yet, at `pos`: it is saved with the board, and the merge into it brings it out.
  Handle<LabelItem> GiveLabelHeld(int id, Vec3 pos);
  // Counts a label that is just turning into `id`, or that a thought has turned into something else.
  bool HasLabel(int id) const;

  // --- What the windows hold
  Handle<SideWindowItem> CreatSideWindLabelItem(Handle<Node> parent, int id, const std::string& content, int insert,
                                                Handle<LabelItem> litem);
  Handle<ChatSideItem> CreatSideChatLabelItem(Handle<Node> parent, int id, const std::string& content, int insert,
                                              Handle<LabelItem> litem);
  Handle<MailSideItem> CreateMailSideItem(Handle<Node> parent, int id, const std::string& content, int insert,
                                          Handle<LabelItem> litem);
  Handle<SideWindowItem> CreatSideWindThinkItem(Handle<Node> parent);
  Handle<VideoItem> CreateVideoItem(int id, const std::vector<Vec2>& pos, Handle<Node> parent,
                                    const VideoItemData& itemdata);
  void RefreshChatItem(int id, int newid);
  void DestroyChatItem(int id);
  void RecycleChatSideDic() { ChatSideDic.clear(); }

  // --- Finding and destroying
  Handle<ItemUnit> FindClueUnit(int id) const;
  Handle<ItemUnit> FindLabelUnit(int id) const;
  bool ContainLabel(int id) const { return LabelItemsDic.contains(id); }
  void DestroyClueItem(int id);
  void DestroyLabelItem(int id);
  // These leave the unit on the board.
  void RemoveClueUnit(int id);
  void RemoveLabelUnit(int id);
  void DestroyAllClueItem();
  void DestroyAllLabelItem();
  // All but those named.
  void DestroyAllClueItem(int id);
  void DestroyAllClueItem(const std::vector<int>& kept);
  void DestroyAllLabelItem(const std::vector<int>& ids);
  // Empties the board at a stroke, without a fade.
  void DestroyAllItem();

  // --- Spawn slots and free places. A unit that is given no position takes the first slot at which it lies clear of
  // every other unit and thread, within what the screen shows; failing one, the free place nearest to the first slot
  // (`UnitPlacement`). A slot stays taken while it is listed in the used list, until its unit has faded out.
  void RemoveAlreadClueBorn(int id);
  void RemoveAlreadLabelBorn(int id);

  // --- The story's operations
  // Each arrival clears the board of that kind of unit, and darkens `target`.
  void MoveToTargetAndDestory(ItemUnitType type, Units items, Handle<ItemUnit> target);
  void MoveToTargetAndDestory(Handle<ItemUnit> item, Handle<ItemUnit> target, Action action);
  // Merges two labels into label `id`, between them, or at the free place nearest to there. A held label `id` is
  // brought out there.
  void CreatLabelItemHaveAm(int id, Handle<ItemUnit> item1, Handle<ItemUnit> item2);
  void RefreshClueItem(int id, int newid);
  void RefreshLabelItem(int id, int newid);
  void RefreshLabelItem(const std::vector<int>& ids, Handle<ItemUnit> target);
  // Lists `unit` under the id that it has just taken in place of `old_id`. A unit that had that id leaves the board.
  static void Relist(Units& units, Handle<ItemUnit> unit, int old_id);

  // --- The whole board
  void ResetItemPostions();
  // From the moment that a chapter opens until the board has slid back to the middle for it.
  bool ChapterOpening() const;
  void SetSize(int val);
  void CreateSceneEffect(Handle<RawImage> effectraw, int effect);
  void DestroySecentEffect();
  void CreatUnitData(Handle<Line> line, Handle<ItemUnit> itemA, Handle<ItemUnit> itemb);
  // A small arrangement for trying things out.
  void DDD();

  // --- Selection
  // One tap on `unit`. An empty handle drops the selection and changes no look.
  void ChangeNowItemUnit(Handle<ItemUnit> unit);
  void CanelAllItemUnit();
  void OpenDelect(Handle<Line> line);
  void CloseDelect();
  void RecycleDelect();
  void BackOnclick();

 private:
  void Created() override;
  // Opens a new chapter on the middle of the board, and moves what the slide there would carry off the screen to the
  // free place nearest.
  void Tick() override;
  // The units that lie straight on the board, all of which the screen shows.
  std::vector<Handle<ItemUnit>> OnTheScreen() const;

  // How a creator takes its position: as it is, unless it is `kFreeSlot`; or as a wish, for the free place nearest.
  enum class Laying { kAsGiven, kNearest };

  // Lays a unit that has been initialised, and so has its size.
  void Place(ItemUnit& unit, Vec3 pos, Laying laying, const std::vector<Handle<Node>>& slots, std::vector<int>& used);
  // Makes a free place the one that a reset sends the unit to.
  void Rehouse(ItemUnit& unit);
  // Registers and announces a card that has been placed and initialised.
  // `dress` gives it its contents once it is made, before it is announced.
  void Deal(ItemUnit& card, const Action& dress = nullptr);
  template <class T>
  Handle<T> CreateCard(const std::string& path, int id, Vec3 pos, Laying laying = Laying::kAsGiven);
  // Scales, initialises, places and deals a card that has been taken from its pool.
  template <class T>
  Handle<T> LayCard(Handle<T> card, int id, Vec3 pos, Laying laying = Laying::kAsGiven, const Action& dress = nullptr);
  Handle<LabelItem> LayLabel(int id, Vec3 pos, Laying laying, const std::string& poolname, bool havanew);
  // Spawned and initialised, and so of its size, but neither placed nor registered.
  Handle<LabelItem> MakeLabel(int id, const std::string& poolname, bool havanew);
  // Places, registers, fades in and announces a label.
  void ShowLabel(LabelItem& label, Vec3 pos, Laying laying);
  void DestroyUnit(Handle<ItemUnit> unit);
  void DestroyHandsOf(const ItemUnit& card);

  // Labels given unseen, until a merge brings them out.
  std::vector<Handle<LabelItem>> held_;
  // The chapter that the board has opened on.
  int chapter_ = 0;
};

}  // namespace dravok
