/*
 * Solves a digit riddle by brute force at the start and queues a delayed step that opens two
 * windows, while the per-frame step polls two keys.
 */
#include "shell/debug/debug_driver.h"

#include "board/windows/unit_ui_manager.h"
#include "engine/app/prefs.h"
#include "engine/app/scenes.h"
#include "engine/input/input.h"
#include "engine/time/timed_work.h"
#include "framework/camera/camera_control.h"
#include "framework/debug/debug_ex.h"
#include "shell/state/game_manager.h"
#include "shell/state/scene_index.h"

namespace dravok {
namespace {

// Which number of four digits is turned back to front when it is multiplied by four?
bool SolvesRiddle(int i, int j, int k, int l) {
  // 2178 fits, as 4 * 2178 is 8712. Without the test of `i`, 0000 would fit too.
  return i != 0 && 4 * (1000 * i + 100 * j + 10 * k + l) == 1000 * l + 100 * k + 10 * j + i;
}

}  // namespace

void Test::Started() {
  CallAfter(this, 1, [this] { DelayRun(); });
  // One counter replaces four nested loops: its digits in base `limit` are i, j, k and l, so 2178
  // gives 2, 1, 7 and 8.
  for (int n = 0; n < limit * limit * limit * limit; ++n) {
    const int i = n / limit / limit / limit, j = n / limit / limit % limit, k = n / limit % limit, l = n % limit;
    if (SolvesRiddle(i, j, k, l)) DebugEX::Log("正确答案是", i, j, k, l);
  }
}

void Test::DelayRun() {
  CameraControl::Instance()->DoColor(2, 0.5f);
  UnitUIManager::Instance()->OpenWhiteReporItemUI(1);
  UnitUIManager::Instance()->OpenMemoryUI();
}

void Test::Tick() {
  if (input::KeyWentDown("Space")) scenes::Load(kGameScene);
  if (input::KeyWentDown("J")) prefs::Erase(GameManager::SIZEKEY);
}

}  // namespace dravok
