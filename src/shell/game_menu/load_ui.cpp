/*
 * Runs a two-state window: while `OpenNext` is false the icon spins and `NextTime` counts down,
 * and once it is true the button may close the window. Opening picks a text from the table read at
 * creation. Closing fades out, resets the state for the next use and then sends the message that
 * moves things on.
 */
#include "shell/game_menu/load_ui.h"

#include <cmath>

#include "engine/time/clock.h"
#include "framework/config/config_manager.h"
#include "framework/config/table_rows.h"
#include "framework/debug/debug_ex.h"
#include "framework/messages/msg_info.h"
#include "framework/messages/msg_manager.h"
#include "framework/utils/tool_ex.h"

namespace dravok {
namespace {

constexpr float kReadyIconX = 140;
constexpr float kIconSeconds = 0.5f;

}  // namespace

void LoadUI::Created() {
  UIBase::Created();
  loadCfg = ConfigManager::GetConfigList<LoadCfg>();
}

void LoadUI::Started() {
  OpenBtn->on_click.Add(this, [this] {
    if (OpenNext) CloseLoad();
  });
}

void LoadUI::OnOpen(const std::any& arg) {
  UIBase::OnOpen(arg);
  // The argument must hold exactly an int, or the cast throws std::bad_any_cast.
  OpenLoad(std::any_cast<int>(arg));
}

void LoadUI::OpenLoad(int id) {
  DebugEX::Log("开始载入Load对话", id);
  // Rows are found by position, not by their own ID: id 3 reads element 2. An id out of range is
  // logged and nothing fades in.
  if (id < 1 || id > std::ssize(loadCfg)) return DebugEX::LogError("LoadCfg has no row", id);
  ContentTx->SetText(ToolEx::Unescape(loadCfg[id - 1].Content));
  tween::Fade(canvasGroup, 1, 1).OnComplete(this, [this] { tween::Fade(ContentTx, 1, 0.5f); });
}

void LoadUI::Tick() {
  if (OpenNext) return;
  // Kept within one turn, so that the icon does not unwind them all on its way to rest.
  IconObj->SetRotation(std::fmod(IconObj->Rotation() + speed, 360.f));
  NextTime -= clock::Delta();
  if (NextTime > 0) return;

  loadsignTx->SetText(" next");
  tween::Rotate(IconObj, Loadrotation, kIconSeconds);
  tween::MoveLocalX(IconObj, kReadyIconX, kIconSeconds);
  OpenNext = true;
  NextTime = kWaitSeconds;
}

void LoadUI::CloseLoad() {
  tween::Fade(ContentTx, 0, 0.3f);
  tween::FadeAndHide(canvasGroup, 0.6f).OnComplete(this, [this] {
    // The reset comes before the message, so it cannot wipe what a receiver sets up in this
    // window.
    Recycle();
    MsgManager::Instance()->SendMessage(MSGInfo::NEWLINE);
  });
}

void LoadUI::Recycle() {
  OpenNext = false;
  NextTime = kWaitSeconds;
  ContentTx->SetText("");
  loadsignTx->SetText(kWaitingSign);
  tween::MoveLocalX(IconObj, kWaitingIconX, kIconSeconds);
}

}  // namespace dravok
