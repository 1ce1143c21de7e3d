#include "scenes/system/system_templates.h"

#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_control.h"
#include "framework/debug/fps_gui.h"
#include "framework/pools/pool_manager.h"
#include "framework/screens/screen_parts.h"
#include "framework/screens/ui_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/system/weather.h"
#include "shell/game_menu/load_ui.h"

namespace dravok {
namespace {

using namespace kit;

void BuildAudioManager(Node& node) {
  AudioSource& music = node.AddChild("Music").Add<AudioSource>();
  music.clip = {"Audio/Effic/ambient"};
  music.loop = true;
  node.AddChild("Effic").Add<AudioSource>();
  node.Add<AudioManager>();
}

void BuildToast(Node& node) {
  node.Add<Image>().SetCornerRadius(theme::kRadius).SetColor(theme::kPaper);
  node.Get<Image>()->catches_pointer = false;
  Text& text = AddText(node, "Text", Whole(), theme::kBody.In(theme::kInk));
  auto& fit = node.Add<FitToText>(text);
  fit.fit_width = true;
  fit.margin = {96, 40};
  node.Add<TipMessageUI>().msgTxt = text;
}

// A soft glow that points a button out and leaves the pointer to it. It lies over the button, so its middle is faint.
void BuildButtonLight(Node& node) {
  Image& glow = node.Add<Image>().SetSprite({"Pictures/story/halo"});
  glow.SetColor(theme::kAccent.WithAlpha(0.35f));
  glow.catches_pointer = false;
}

// The label stands in the screen's top left corner, whatever holds it, and runs on past its box on one line.
void BuildFrameRateLabel(Node& node) {
  constexpr int kAboveToasts = 7000;
  node.Stretch().SetCanvasOrder(kAboveToasts);
  const Spot corner = At(anchor::kTopLeft, {20, -20}, {100, 100});
  Text& label = AddText(node, "Label", corner, theme::kBody, "", anchor::kTopLeft).SetWrap(false);
  label.overflows = true;
  label.catches_pointer = false;
  node.Add<FPSGUI>().label = label;
}

}  // namespace

void RegisterSystemTemplates() {
  resources::RegisterTemplate("System/AudioManager", BuildAudioManager);
  // Hidden, so that what is made in advance stays out of sight.
  resources::RegisterTemplate(PoolManager::InitPoolAB_NAME, [](Node& node) { node.SetActive(false).Add<InitPool>(); });
  resources::RegisterTemplate(UIManager::UI_ROOT, [](Node& node) { node.Stretch().AddChild("Camera").tag = "UICam"; });
  resources::RegisterTemplate(UIManager::MODEL_BACKGROUND,
                              [](Node& node) { node.Add<UIModelBG>().image = AddShade(node, kClear); });
  resources::RegisterTemplate(UIManager::GUIDE_BACKGROUND, [](Node& node) { AddShade(node.Stretch()); });
  resources::RegisterTemplate(UIManager::TIP_UI, BuildToast);
  resources::RegisterTemplate("System/Misc/LightBtn", BuildButtonLight);
  resources::RegisterTemplate("System/FPSGUI", BuildFrameRateLabel);
  resources::RegisterTemplate("Effect/EffectCamera", BuildWeather);
}

void BuildWaitingScene(Node& root) {
  screen::SetBackground(theme::kInk);
  AddText(root, "Sign", Whole(), theme::kBody.In(theme::kDim), LoadUI::kWaitingSign);
}

void BuildCamera(Node& root) {
  Node& camera = root.AddChild("Camera");
  camera.tag = "UICam";
  camera.Add<CameraControl>().colors.assign(std::begin(theme::kCameraTints), std::end(theme::kCameraTints));
}

}  // namespace dravok
