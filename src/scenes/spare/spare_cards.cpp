#include "board/puzzles/question_clue_item.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_key_item.h"
#include "board/units/clue_schedule_item.h"
#include "board/units/label_item.h"
#include "board/windows/role/role_clue_item.h"
#include "engine/app/resources.h"
#include "engine/time/timed_work.h"
#include "framework/config/config_manager.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/pools/pool_manager.h"
#include "scenes/board/unit_bodies.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "shell/host/game_base.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

using namespace kit;

constexpr int kKeyCard = 901;
constexpr int kPasswordCard = 902;
constexpr int kRoleCard = 903;
constexpr int kQuestionCard = 407;

void BuildQuestionCard(Node& node) {
  auto& card = node.Add<QuestionClueItem>();
  Node& face = BuildCardBody(card, {kCardSize.x, 132});
  card.MainText->node().SetAnchoredPosition({15, 10});
  card.ContentText = AddText(face, "Question", At(anchor::kLeft, {15, -26}, {kCardSize.x - 30, 30}),
                             theme::kDocument.Sized(20).In(theme::kAccent), "", anchor::kLeft);
}

void BuildRoleCard(Node& node) {
  auto& card = node.Add<RoleClueItem>();
  Node& face = BuildBlankCard(card);
  card.canvasGroup = node.Get<CanvasGroup>();
  card.Btn = face.Add<Button>();
  AddPicture(face, "Portrait", At(anchor::kLeft, {14, 0}, {64, 64}), "Pictures/spare/person");
  card.SignText = AddText(face, "Sign", Whole({92, 12, 8, 56}), theme::kCaption.Sized(17), "", anchor::kLeft);
  card.MainText = AddText(face, "Title", Whole({92, 38, 8, 14}), theme::kStrong.Sized(25), "", anchor::kLeft);
}

// The story's table has no card of these two kinds.
ClueItemCfg CardRow(int id, const std::string& title, int type, std::vector<std::string> lines,
                    std::vector<int> event) {
  ClueItemCfg row;
  row.ID = id;
  row.Title = title;
  row.Type = type;
  row.Args = std::move(lines);
  row.Event = std::move(event);
  return row;
}

// The role card leaves the question card's answer behind.
void DealRole(UnitItemManager& board, Vec3 pos) {
  static const ClueItemCfg row =
      CardRow(kRoleCard, script::kStationHand.name, card_type::kPlain, {script::kStationHand.words}, {407});
  const auto card = PoolManager::Instance()->ItemPool.Spawn("Item/RoleClueItem")->Get<RoleClueItem>();
  card->node().SetParent(board.ClueItemParentTr);
  card->node().SetLocalPosition(pos);
  card->Init(row.ID, false);
  card->cfg = &row;
  card->SetMainText(row.Title);
  card->SetSignText(script::kStationHand.file);
  board.ClueItemsDic[row.ID] = card;
  card->OnCreat();
}

void Deal() {
  static const ClueItemCfg password = CardRow(kPasswordCard, script::kPasswordCardTitle, card_type::kPassword, {}, {0});
  UnitItemManager& board = *UnitItemManager::Instance();
  board.clueitemcfgs[kPasswordCard] = &password;
  board.CreatClueKeyItem(kKeyCard, "C338", script::kKeyCardSign, {-420, 210, 0});
  board.CreatClueScheduleItem({0, 210, 0});
  board.CreatClueItem(kPasswordCard, {420, 210, 0});
  DealRole(board, {-420, 0, 0});
  board.CreatQuestionClueItem(kQuestionCard, script::kSignQuestion, {0, -10, 0});
  for (const int id : {404, 405, 406}) board.CreatLabelItem(id, {300.f * (id - 405), -190, 0});
}

}  // namespace

void BuildSpareCardsScene(Node& root) {
  GameBase& host = BuildStorylessGame(root);
  const auto advance = [percentage = 0]() mutable {
    percentage = percentage % 100 + 25;
    MsgManager::Instance()->SendMessage(MSGInfo::EVENTPROGRESS, percentage, eInfoType::normal);
  };
  AddOffers(*root.Find("Hud"), {{"推进调查", [shared = std::make_shared<Action>(advance)] { (*shared)(); }}});
  CallAfter(host, 0.5f, Deal);
}

void RegisterSpareCardTemplates() {
  resources::RegisterTemplate("Item/QuestionClueItem", BuildQuestionCard);
  resources::RegisterTemplate("Item/RoleClueItem", BuildRoleCard);
}

}  // namespace dravok
