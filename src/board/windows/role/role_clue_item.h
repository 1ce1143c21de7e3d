#pragma once

#include <string>

#include "board/units/item_unit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace dravok {

struct ClueItemCfg;
struct TaskCfg;

// A person on the board, who speaks once when tapped and leaves labels or cards behind. The story has none; whoever
// makes one sets `cfg`.
class RoleClueItem : public ItemUnit {
 public:
  Handle<Text> MainText;
  Handle<Text> SignText;
  Handle<Button> Btn;
  bool select = false;
  const ClueItemCfg* cfg = nullptr;
  Handle<CanvasGroup> canvasGroup;
  // The monologue has run.
  bool trigger = false;
  const TaskCfg* task = nullptr;

  void OnCreat() override;
  void ChangeSelectState() override;
  void ChangeNormalState() override;

  void BtnOnClick();
  void OnClick();
  void OnNext();
  void OnSelectClick() {}
  void CheckTask() {}
  const TaskCfg* GetTask() const { return task; }
  std::vector<Handle<LabelItem>> labelitems() const { return GetUnitToLabelItems(); }
  void SetMainText(const std::string& main) { MainText->SetText(main); }
  void SetSignText(const std::string& sign) { SignText->SetText(sign); }

 private:
  void Leave() override;
  void Created() override;
};

}  // namespace dravok
