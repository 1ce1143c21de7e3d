#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/units/item_unit.h"
#include "engine/render/material.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace dravok {

struct LabelItemCfg;

// A clue label: one fact, to be linked to event cards. Linked to the thought card it may turn into another label and
// back; a key label carries characters that the player can reorder.
class LabelItem : public ItemUnit, public IPoolable {
 public:
  static constexpr float kNewMarkHiddenX = -50;

  Handle<Text> MainText;
  Handle<Button> Btn;
  Handle<Node> BtnRect;
  bool select = false;
  const LabelItemCfg* cfg = nullptr;
  Handle<Node> ShadowRect;
  // The node of `SelectImg`, which fits the text.
  Handle<Node> BackRect;
  Handle<CanvasGroup> canvsgroup;
  // The "new" mark, which is optional, and what slides inside it.
  Handle<Node> NewObj;
  Handle<Node> NewMaskObj;
  // The edge that tells, by `stripecolors` (of a plain label, of a key label), a label that opens from one that does
  // not.
  Handle<Image> StripeImg;
  std::array<Color, 2> stripecolors;
  // The label that this one is in each thought state.
  std::map<int, int> ThinkRefresh;
  // The id that the label was made with.
  int OwnID = 0;
  std::vector<std::string> args;
  bool isKeypass = false;
  // The next tap is the second.
  bool doubleclick = false;
  std::string content;
  Material drakmaterial;
  bool havanew = true;

  void Init(int id, bool isthink) override;
  void OnCreat() override;
  void OnRefresh() override;
  void OnLineDestory(Handle<ItemUnit> item) override;
  void OnDrak(Action action) override;
  Rect Covers() const override;
  void OnUsual(Action action) override;
  void ChangeNormalState() override;
  void OnSpawn() override {}
  void OnRecycle() override;
  virtual void SetMainText(const std::string& text);
  virtual void BtnOnClick();

  void InitThinkRefresh(const std::vector<std::string>& data);
  void OnThinkRefresh(int thinkid);
  // Fades out and comes back as label `newid`. Until then it stays registered under the id that it has.
  void RefreshThisId(int newid);
  // The id that the label has, or is changing to.
  int ComingID() const { return coming_id_.value_or(ID); }
  bool ChangingID() const { return coming_id_.has_value(); }

  // A key label's characters as they are arranged; otherwise the text.
  std::string GetContent() const;
  void RefreshMainText(const std::string& text);
  void RefreshBackImg();
  void OpenNewLable();
  void CloseNewLable();
  void UpdateLineFrame();
  void SetHaveNew(bool have) { havanew = have; }
  bool IsKeyPassModel() const { return isKeypass; }

 protected:
  void Created() override;
  void Leave() override;

 private:
  void TakeComingID();
  void Pixelate(float size, Action action);

  std::optional<int> coming_id_;
  Tween change_;
};

}  // namespace dravok
