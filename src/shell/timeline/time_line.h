#pragma once

#include "engine/core/node.h"
#include "engine/time/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace dravok {

class ItemUnit;

// The connector between two chapters of the timeline. It grows from one end to the other, and then follows them.
class TimeLine : public Component {
 public:
  Handle<Node> LineUnit;  // The bar, pivoted at its left end.
  float lineWidth = 4;
  bool ConnetIng = true;  // It follows its ends.
  Handle<ItemUnit> itemA, itemB;
  Handle<Node> Aitem, Bitem;
  Handle<Node> thisrect;
  Handle<Node> Btnthisrect;
  Handle<Node> DelectPivot;
  Handle<Image> img;
  Handle<Button> LineBtn;
  bool selecting = false;
  bool connecting = false;  // The next draw grows the bar.
  Vec2 defalutline{0, 0};
  Handle<Node> SignA, SignB;

  void OnCreate() { connecting = true; }
  // `action` runs when the bar has grown.
  void Init(Handle<Node> a, Handle<Node> b, Action action);
  void DrawLine(Action action);
  void Clear();
  void ChangeColor(Color color) { img->SetColor(color); }

  void LineOnclik() { selecting = true; }
  void CancelLine() { selecting = false; }
  // Moves the board's delete marker here, where there is a board.
  void DelectFollow();

  void OnSpawn() {}
  void OnRecycle();

 private:
  void Created() override;
  void Tick() override;
};

}  // namespace dravok
