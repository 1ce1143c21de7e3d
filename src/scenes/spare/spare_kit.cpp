/*
 * Scaffolding for screens that stand outside the story: a backdrop with its heading, a row of
 * offer buttons, and the game scene with its saving switched off. AddTitledBackdrop hangs the
 * heading on the shade it makes, not on the parent, so a caller that wants to move the heading has
 * to look below that shade.
 */
#include "scenes/spare/spare_kit.h"

#include "engine/app/screen.h"
#include "scenes/game_scene.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"
#include "shell/host/game_start.h"

namespace dravok {

using namespace kit;

void AddTitledBackdrop(Node& parent, std::string title, std::string help) {
  screen::SetBackground(theme::kInk);
  Node& backdrop = AddShade(parent, theme::kInk).node();
  AddPicture(backdrop, "Light", At({0, 0}, {2200, 1400}), "Pictures/story/halo", theme::kEdge.WithAlpha(0.4f));
  AddHeading(backdrop, std::move(title), std::move(help));
}

void AddHeading(Node& parent, std::string title, std::string help) {
  AddShape(parent, "Stripe", At(anchor::kTopLeft, {theme::kMargin, -44}, {6, 88}), theme::kAccent);
  AddText(parent, "Title", At(anchor::kTopLeft, {74, -36}, {900, 60}), theme::kTitle, std::move(title), anchor::kLeft);
  AddText(parent, "Help", At(anchor::kTopLeft, {74, -98}, {1300, 36}), theme::kCaption, std::move(help), anchor::kLeft);
}

GameBase& BuildStorylessGame(Node& root) {
  BuildGameScene(root);
  ArchiveManager::NotSave = true;
  // The menu and the host are looked up in what BuildGameScene has just made, so the scene must be
  // built first.
  root.Find("Hud/GameMenu")->SetActive(false);
  GameBase& host = *root.GetAllInChildren<GameBase>().at(0);
  host.SavesOnPause = false;
  host.gameStart->Skip = true;
  return host;
}

void AddOffers(Node& parent, const std::vector<Offer>& offers) {
  constexpr Vec2 kButton{240, 80};
  // With 24 between them, six buttons take 6 * 240 + 5 * 24 = 1560 of the 1800; a seventh would
  // need 1824.
  const Spot edge = At(anchor::kBottom, {0, theme::kMargin}, {1800, kButton.y});
  Node& row = AddStack(parent, "Offers", edge, Axis::kHorizontal, 24, anchor::kCenter).node();
  for (const Offer& offer : offers)
    AddButton(row, "Offer", At({0, 0}, kButton), offer.caption).on_click.Add(row, offer.action);
}

}  // namespace dravok
