#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/units/item_unit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

struct ClueItemCfg;
struct TaskCfg;

// The icon on a card.
enum class ClueType { File, Chat, Think, Flash, Infer };

// The values of a card row's `Type`.
namespace card_type {
inline constexpr int kPlain = 0, kPassword = 1, kThought = 2, kLetter = 3, kChat = 4, kStone = 6, kMail = 7, kDrive = 8,
                     kInference = 9, kSubway = 10, kTwoLinks = 101;
}

// An event card: something that the investigator has found. It keeps the labels linked to it and the task that they
// satisfy, and shows how it stands on its badge. A tap selects it; a second tap reads it or opens its window.
// Everything of its look but the title, the button, the frame and the canvas group is optional.
class ClueItem : public ItemUnit {
 public:
  enum State { kUnlinked, kLinked, kUpdated, kComplete };
  static constexpr float kBadgeRestX = -105;

  Handle<Text> MainText;
  Handle<Text> SignText;
  Handle<Button> Btn;
  bool select = false;
  const ClueItemCfg* cfg = nullptr;
  // The badge.
  Handle<Node> Stateobj;
  Handle<Text> StateText;
  Handle<Image> StateImg;
  Handle<CanvasGroup> canvasGroup;
  static inline const std::array<std::string, 4> states{"未录入", "已录入", "更 新", "已完成"};
  std::array<Color, 4> statecolors;
  // The first reading has run to its end.
  bool trigger = false;
  const TaskCfg* task = nullptr;
  int nowstate = kUnlinked;
  std::vector<Handle<LabelItem>> labelitems;
  int Type = card_type::kPlain;
  Handle<Text> Icontext;
  // By `ClueType`.
  std::vector<Handle<Image>> Iconimgs;
  // Takes entry 2 of `colors` when the card is complete, and entry 3 otherwise.
  Handle<Image> SignImg;

  void Init(int id, bool isthink) override;
  void OnCreat() override;
  void OnRefresh() override;
  void OnLineCreate(Handle<ItemUnit> item) override;
  void OnLineDestory(Handle<ItemUnit> item) override;
  void SetLine(Handle<Line> line) override;
  void ChangeSelectState() override;
  void ChangeNormalState() override;
  Rect Covers() const override;
  // When the card has faded out, before it goes back to the pool.
  virtual void OnReycleEnd() {}
  virtual void BtnOnClick();

  const std::string& TitleName() const { return title_; }
  void SetMainText(const std::string& main);
  void SetSignText(const std::string& content);
  void InitIcon(int type);
  void SetClueType(ClueType clueType);

  // Completion is kept by the story, under the card's id.
  bool Complete() const;
  // Records the completion and shows it.
  void SetComplete();
  void RefreshState();
  void ChangeState(int state);

  const TaskCfg* GetTask() const { return task; }
  void CheckTask();

  void OnClick();
  void OnSelectClick();
  // The end of the first reading.
  void OnNext();

 protected:
  void Created() override;
  void Forget(Handle<Line> line) override;
  void Leave() override;

 private:
  void ShowBadge(int state);
  void ShowSign(bool complete);
  void HideIcons();
  void ReturnToPool();

  std::string title_;
};

}  // namespace dravok
