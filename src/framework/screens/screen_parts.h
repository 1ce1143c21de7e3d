#pragma once

#include "engine/widgets/image.h"
#include "framework/screens/ui_base.h"

// The screen manager's small companions.
namespace dravok {

// The dimming backdrop of a modal screen.
class UIModelBG : public Component, public TapHandler {
 public:
  Handle<Image> image;

  void InitBG(Handle<UIBase> ui, bool clickClose);
  void OnClick();
  void Tapped(const PointerEvent& /*event*/) override { OnClick(); }

 private:
  void Started() override { tween::Fade(image, 0.25f, 0.4f); }

  Handle<UIBase> m_ui;
  bool m_clickClose = false;
};

// A toast, which removes itself. It lasts real seconds, whatever the time scale.
class TipMessageUI : public Component {
 public:
  Handle<Text> msgTxt;
  float m_lifeTime = 1.5f;

 private:
  void Tick() override;
};

// Shows `NoCheck` while the toggle on its node is off.
class UIToggleView : public Component {
 public:
  Handle<Node> NoCheck;

 private:
  void Created() override;
};

class FileUI : public UIBase {
 public:
  static inline const std::string kName = "FileUI";
};

class FPSUI : public UIBase {
 public:
  static inline const std::string kName = "FPSUI";
};

// A screen that opens without a fade and has no close callback.
class DebugUI : public UIBase {
 public:
  static inline const std::string kName = "DebugUI";

  using UIBase::OnOpen;
  void OnOpen() override;
  void OnClose() override {}
};

// Opens the DebugUI from the button on its node.
class TestUi : public Component {
 private:
  void Started() override;
};

namespace UIUtils {

// The point of `parent`'s plane that lies under a world position.
inline Vec2 TransPointWorldToUI(const Node& parent, Vec3 worldPos) { return parent.WorldToLocal(Vec2(worldPos)); }

}  // namespace UIUtils
}  // namespace dravok
