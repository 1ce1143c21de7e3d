/*
 * Ties two volume sliders and their percentage texts to the audio manager and the stored
 * preferences. Showing the panel reads the stored values into the sliders, and moving a slider
 * passes its value to the audio manager and rewrites its text.
 */
#include "shell/game_menu/set_ui.h"

#include <fmt/format.h>

#include "engine/app/prefs.h"
#include "framework/audio/audio_manager.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/game_base.h"

namespace dravok {
namespace {

// The cast cuts off the fraction rather than rounding: 0.756 shows as 75%.
std::string Percent(float volume) { return fmt::format("{}%", static_cast<int>(volume * 100)); }

void ShowStoredVolume(const std::string& key, Slider& slider, Text& text) {
  // A volume never stored counts as 1, shown as 100%. The text is written here, from the slider's
  // own value, without relying on the change handler.
  slider.SetValueQuietly(prefs::GetFloat(key, 1));
  text.SetText(Percent(slider.Value()));
}

}  // namespace

void SetUI::Created() {
  Effectslider->on_change.Add(this, [this](float val) { EffectValueChange(val); });
  Musicslider->on_change.Add(this, [this](float val) { MusicValueChange(val); });
  CloseBtn->on_click.Add(this, [this] { CloseBtnClick(); });
  BackMainMenuBtn->on_click.Add(this, [this] { BackMainMenuClick(); });
}

void SetUI::Shown() {
  ShowStoredVolume(AudioManager::EFFICVOLUEKEY, *Effectslider, *EffectsliderText);
  ShowStoredVolume(AudioManager::MUSICVOLUMEKEY, *Musicslider, *MusicsliderText);
}

void SetUI::EffectValueChange(float val) {
  AudioManager::Instance()->SetEfficVolume(val);
  EffectsliderText->SetText(Percent(val));
}

void SetUI::MusicValueChange(float val) {
  AudioManager::Instance()->SetMusicVolume(val);
  MusicsliderText->SetText(Percent(val));
}

void SetUI::CloseBtnClick() { tween::FadeAndHide(canvasGroup, 0.2f); }

void SetUI::BackMainMenuClick() {
  // Saving comes first, while the game is still there to be saved.
  ArchiveManager::SaveOnLeaving();
  GameBase::LeaveToMenu();
}

}  // namespace dravok
