#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dravok {

enum class Memory;

// The panel in the board's corner that shows the layer of memory. A tap on its plate unfolds the switch to the other
// layer, together with the sanity reading and the way into the sanity window.
class MemoryBaseUI : public Component {
 public:
  // Where the plates and the two sliding panels rest.
  static constexpr Vec3 kPlateRest{-41, 78, 0};
  static constexpr float kSwitchHiddenX = -312;
  static constexpr float kSyncHiddenX = -241;

  Handle<Node> shallowMemoryItemObj;
  Handle<Node> deepMemoryItemObj;
  Handle<Button> shallowBtn;
  Handle<Button> deepBtn;
  Handle<Node> switchItemObj;
  Handle<Button> SwitchBtn;
  Handle<Button> CloseBtn;
  Handle<Node> SyncUiObj;
  // The emblem that turns in the middle of the screen at a switch; `sprites` is by layer.
  Handle<Image> icon;
  Handle<CanvasGroup> icongroup;
  std::array<Sprite, 2> sprites;
  Handle<Text> ReasonValText;
  Handle<Button> ReasonBtn;
  Handle<CanvasGroup> m_canvasgroup;

  // Unfolds the switch from the plate of `memory`.
  void MemoryClick(Memory memory);
  // Switches to the other layer, and swaps the cards.
  void ChangeMemory();
  // Folds the switch away.
  void CloseClick();

  // Put the panel at rest on a layer. No card is swapped.
  void DefalutMemory();
  void SetMemory(Memory memory);

  void RefreshReson();

  // What the unfolded panel covers on the canvas, folded or not: the other layer's plate, the switch and the sanity
  // reading. The board keeps its new units clear of it.
  std::vector<Rect> Unfolded() const;

 private:
  void Started() override;

  void ExpanMemory(Memory memory);
  void ChangeMemory(Memory memory);
  void BackMemory(Memory memory);
  void DoIcon(Memory memory);
  void OpenAllBtn();
  void CloseAllBtn();
  // Slides the switch out and hides it with the second panel; the panel then takes taps again.
  void SlideSwitchAway();
  Handle<Node> Plate(Memory memory) const;

  // The panel is moving, and takes no taps.
  bool runing = false;
  Tween switchtw;
};

}  // namespace dravok
