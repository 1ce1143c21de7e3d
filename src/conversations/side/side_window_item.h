#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace dravok {

class LabelItem;

// An entry of a window's side list: it stands for one label linked to the window's card, and the colour of its marker
// tells whether that label counts here. The chat's and the mail's can be tapped, the others only read.
class SideWindowItem : public Component, public IPoolable {
 public:
  // A tap calls `ClickEvent`; none on a label that only shows.
  Handle<Button> btn;
  // The background, which its layout sizes around the title.
  Handle<Node> BackRect;
  Handle<Text> LabelTitleText;
  // The marker.
  Handle<Image> LabelImg;
  int Id = 0;
  // The marker, active and idle; the background, at rest and flashing.
  std::array<Color, 4> colors;
  // The place in the side list, from 0.
  int insertid = 0;
  std::string content;
  Handle<Image> BackImg;
  Handle<CanvasGroup> canvasGroup;
  Handle<LabelItem> labelitem;

  virtual void Init(int id, const std::string& text, int insert, Handle<LabelItem> label);
  virtual void OnRefresh() {}
  virtual void OnThinkRefresh(int newID, const std::string& text);
  void OnSpawn() override {}
  void OnRecycle() override;

  // The side label fits the new title at once.
  void SetTitle(const std::string& title);
  void OpenEnable(bool enable) { SetLabelImg(colors[enable ? 0 : 1]); }
  void SetCanSelectState() { OpenEnable(true); }
  void SetNoCanState() { OpenEnable(false); }
  void SetLabelImg(Color color) { LabelImg->SetColor(color); }
  // The marker spins while the label is asked about.
  void PlayAmintor();
  void StopAmintor();
  void BigScanle();
  void Normalscanle();
  virtual void ClickEvent() {}

 protected:
  void Created() override;

 private:
  Tween ScaleTo(float scale, float seconds);

  Tween anim;
  Tween scaling_;
};

}  // namespace dravok
