#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"
#include "framework/widgets/hover_growth.h"

namespace dravok {

// A condition card. Its button flips it between two faces: something that came first, or something that followed.
class Item : public Component, public IPoolable {
 public:
  Handle<Node> ResultObj;
  Handle<Node> IfObj;
  Handle<Text> ResultText;
  Handle<Text> IfText;
  // What grows while another card hovers over this one.
  Handle<Node> BodyObj;
  Handle<Text> ContentText;
  // Catches the pointer only while another card is dragged.
  Handle<Image> SignImg;
  Handle<Image> DragImg;
  Handle<Button> Btn;
  int Id = 0;
  // The order of creation, from 1.
  int SortIndex = 0;
  Tween RuningDG;
  // The condition face is up.
  bool isif = false;

  void Init(int id, int sort);
  void SetContent(const std::string& content) { ContentText->SetText(content); }
  void SetResult(const std::string& content) { ResultText->SetText(content); }
  void SetIfText(const std::string& content) { IfText->SetText(content); }
  void ChangeItemState() { ShowFace(!isif); }
  void OpenResult() { ShowFace(false); }
  void OpenIf() { ShowFace(true); }
  void OpenTriggerState() { GrowForHover(RuningDG, BodyObj, true); }
  void CloseTriggerState() { GrowForHover(RuningDG, BodyObj, false); }

  void OnSpawn() override {}
  void OnRecycle() override;

 private:
  void Created() override;
  void ShowFace(bool condition);
};

}  // namespace dravok
