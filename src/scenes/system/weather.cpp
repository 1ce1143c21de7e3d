/*
 * Builds rain and fog, each from two repeating sheets that a DriftingPicture moves. Both start
 * inactive, and EffectCamera receives them as a list.
 */
#include "scenes/system/weather.h"

#include "framework/camera/drifting_picture.h"
#include "framework/camera/effect_camera.h"
#include "scenes/kit/kit.h"

namespace dravok {
namespace {

// Sheets at different sizes and speeds give the weather depth, and hide that each of them repeats.
void AddSheet(Node& effect, const char* picture, Vec2 repeats, Vec2 velocity, float alpha) {
  Node& node = kit::AddBox(effect, "Sheet", kit::Whole());
  // The second vector is how often the picture repeats across the sheet. Rain at 1.5 rows has
  // drops 2.4 times as high as rain at 3.6.
  RawImage& image = node.Add<RawImage>().SetSprite({picture}).SetUv({{0, 0}, repeats});
  image.SetColor(theme::kPaper.WithAlpha(alpha));
  // The sheets fill the screen area, so without this they would take the pointer from what lies
  // below.
  image.catches_pointer = false;
  auto& drift = node.Add<DriftingPicture>();
  drift.picture = image;
  drift.velocity = velocity;
}

}  // namespace

void BuildWeather(Node& node) {
  Node& rain = kit::AddBox(node.Stretch(), "Rain", kit::Whole()).SetActive(false);
  AddSheet(rain, "Pictures/Weather/rain", {6.4f, 3.6f}, {-0.39f, -2.6f}, 0.22f);
  AddSheet(rain, "Pictures/Weather/rain", {2.7f, 1.5f}, {-0.33f, -2.2f}, 0.4f);

  Node& fog = kit::AddBox(node, "Fog", kit::Whole()).SetActive(false);
  AddSheet(fog, "Pictures/Weather/fog", {1.3f, 1.6f}, {-0.012f, 0}, 0.2f);
  AddSheet(fog, "Pictures/Weather/fog", {0.7f, 0.9f}, {0.02f, 0.002f}, 0.3f);

  // The order counts for whatever picks an effect by index: rain is 0 and fog is 1.
  node.Add<EffectCamera>().effects = {rain, fog};
}

}  // namespace dravok
