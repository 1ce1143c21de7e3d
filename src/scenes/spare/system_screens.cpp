// The screen manager's layers and toasts, the weather, the frame-rate label and the lit button.
#include "engine/app/resources.h"
#include "engine/time/timed_work.h"
#include "framework/camera/effect_camera.h"
#include "framework/screens/screen_parts.h"
#include "framework/screens/ui_manager.h"
#include "framework/utils/math_g_nodes.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

using namespace kit;

// A titled panel that closes its screen. Returns the panel.
Node& BuildPanelScreen(UIBase& screen, UIStackIndex layer, const Spot& spot, const script::Heading& text) {
  screen.UIStack = layer;
  // The frame stands between the screen and its panel, so that a builder can find it by name and
  // add parts that are placed against the whole screen.
  Node& frame = AddBox(screen.node().Stretch(), "Frame", Whole());
  // Built before the panel at the same spot, so that it lies beneath it.
  AddShadow(frame, spot);
  Node& panel = AddPanel(frame, "Panel", spot).node();
  // Title and inset fit the narrowest panel, 520 wide: the title ends at 40 + 380 = 420 and leaves
  // 100 for the close button.
  AddText(panel, "Title", At(anchor::kTopLeft, {40, -24}, {380, 60}), theme::kHeading, text.title, anchor::kLeft);
  AddText(panel, "Text", Whole({40, 110, 40, 24}), theme::kDocument, text.help, anchor::kTopLeft);
  screen.CloseBtn = AddCloseButton(panel);
  return panel;
}

// The frame rate stands in the screen's top left corner, so the heading steps down out of its way.
void LeaveTheCornerToTheFrameRate(Node& root) {
  // The parts hang on the shade that AddTitledBackdrop makes, so this runs after it. The move is
  // relative: a second call would lower the heading by another 100.
  for (const char* part : {"Stripe", "Title", "Help"}) {
    Node& heading = *root.Find(fmt::format("Shade/{}", part));
    heading.SetLocalPosition(heading.LocalPosition() - Vec3(0, 100, 0));
  }
}

void BuildFileScreen(Node& node) {
  auto& screen = node.Add<FileUI>();
  // Of the three panels only this one sets a UIType; the others keep their component's default.
  screen.UIType = UIType::TypeModel;
  BuildPanelScreen(screen, UIStackIndex::StackNormal, At({0, 100}, {900, 560}), script::kFileScreen);
}

void BuildRateScreen(Node& node) {
  // The panel spans x 300 to 820 and the file panel -450 to 450, so with both open the strip from
  // 300 to 450 shows which layer is on top.
  BuildPanelScreen(node.Add<FPSUI>(), UIStackIndex::StackTop, At({560, 100}, {520, 260}), script::kRateScreen);
  // Goes into the frame rather than the panel, so that the label keeps to the screen's corner. The
  // frame exists only once BuildPanelScreen has run.
  resources::Instantiate("System/FPSGUI", *node.Find("Frame"));
}

void BuildDebugScreen(Node& node) {
  // Spans x -830 to -210 and y -340 to -40: it crosses the file panel's lower left corner, at -450
  // and -180, and stays clear of the rate panel.
  BuildPanelScreen(node.Add<DebugUI>(), UIStackIndex::StackSystem, At({-520, -190}, {620, 300}), script::kDebugScreen);
}

}  // namespace

void BuildLayersScene(Node& root) {
  AddTitledBackdrop(root, script::kLayers.title, script::kLayers.help);
  LeaveTheCornerToTheFrameRate(root);
  AddOffers(root, {{"档案", [] { UIManager::OpenUI<FileUI>(); }},
                   {"帧率", [] { UIManager::OpenUI<FPSUI>(); }},
                   {"提示", [] { UIManager::ShowTip(script::kToast); }},
                   {"调试", nullptr}});
  // The debug offer has no action of its own; TestUi is added to its button instead. The button is
  // found as the last child, so that offer has to stay last in the list.
  root.Find("Offers")->Children().back()->Add<TestUi>();
  // Made after the backdrop and the offers, so that whatever is put below it lies over both.
  const Handle<Component> host = AddBox(root, "Screens", Whole()).Add<Component>();
  // The handle is captured by value, since the callback can run after this function's locals are
  // gone.
  CallAfter(host, 0, [host] { host->StartSequence(UIManager::Instance()->Init(host)); });
}

void BuildWeatherScene(Node& root) {
  AddTitledBackdrop(root, script::kWeather.title, script::kWeather.help);
  AddPicture(root, "Coast", At({0, 0}, {1040, 740}), "Pictures/slides/lighthouse");
  const auto weather = resources::Instantiate("Effect/EffectCamera", root)->Get<EffectCamera>();
  const Handle<Text> report = AddText(root, "Report", At(anchor::kTopRight, {-theme::kMargin, -44}, {600, 60}),
                                      theme::kDocument, "", anchor::kRight);
  // Builds an action instead of acting. The inner lambda copies the effect, the handles and the
  // words themselves, because a button calls it long after the string passed in is gone.
  const auto change_to = [=](SceneEffect effect, const std::string& words) {
    return [=] {
      weather->Open(effect);
      report->SetText(words);
    };
  };
  AddOffers(root, {{"雨", change_to(SceneEffect::Rain, script::kRainReport)},
                   {"雾", change_to(SceneEffect::Fog, script::kFogReport)},
                   {"晴", change_to(SceneEffect::Close, "")}});
  // The trailing call runs the action at once, so the scene opens in rain with the report that
  // matches it.
  change_to(SceneEffect::Rain, script::kRainReport)();
}

void BuildFrameRateScene(Node& root) {
  AddTitledBackdrop(root, script::kFrameRate.title, script::kFrameRate.help);
  // Nothing is opened on the camera here, unlike in the weather scene: the rain waits for its
  // button.
  const auto weather = resources::Instantiate("Effect/EffectCamera", root)->Get<EffectCamera>();
  LeaveTheCornerToTheFrameRate(root);
  resources::Instantiate("System/FPSGUI", root);
  AddOffers(root, {{"加上雨", [weather] { weather->Open(SceneEffect::Rain); }},
                   {"静止", [weather] { weather->Open(SceneEffect::Close); }}});
}

void BuildLitButtonScene(Node& root) {
  AddTitledBackdrop(root, script::kLitButton.title, script::kLitButton.help);
  // As the board lights a tool at its edge.
  Button& button = AddIconButton(root, "Think", At({0, 0}, {theme::kTouch, theme::kTouch}), "think");
  // Given as a multiple of the button's side, so that it follows kTouch together with the button.
  MathG::SetLightBtn(button, 3 * theme::kTouch);
}

void RegisterLayerTemplates() {
  // Each key joins the manager's prefix to the screen's own kName, so a change to either constant
  // carries through. BuildLayersScene does not register these itself.
  resources::RegisterTemplate(UIManager::UI_AB_NAME + FileUI::kName, BuildFileScreen);
  resources::RegisterTemplate(UIManager::UI_AB_NAME + FPSUI::kName, BuildRateScreen);
  resources::RegisterTemplate(UIManager::UI_AB_NAME + DebugUI::kName, BuildDebugScreen);
}

}  // namespace dravok
