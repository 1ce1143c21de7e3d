#include "shell/menu/init_game_base.h"

#include <array>

#include "engine/app/prefs.h"
#include "engine/core/random.h"
#include "engine/time/timed_work.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/archive_manager.h"
#include "shell/host/start_up.h"
#include "shell/menu/dravok_item.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/ads_manager.h"
#include "shell/services/login_manager.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

// Stored once the menu has been seen on this device: a first visit always shows the plain stone.
constexpr const char* kSeenBeforeKey = "ICON";

// Of ten draws, four leave the stone alone, five give it a look and one takes it away.
constexpr int kDraws = 10;
constexpr int kFirstLookDraw = 4;
constexpr int kEmptyBoxDraw = 9;

// Per cent, by DravokItem::State.
constexpr std::array kLookWeights{25, 25, 10, 20, 10, 10};

}  // namespace

void InitGameBase::Created() {
  SetGameFrameRate();
  StartSequence(Init());

  GameManager& game = *GameManager::Instance();
  game.DebugMode = DebugModel;
  game.MaxAd = MaxAd;
  game.platform = platform;

  InitPlatfrom();
  InitIcon();
  CallAfter(this, 2, [this] { AchStart(); });
}

void InitGameBase::Started() {
  if (NeedsLogin()) LoginManager::Instance()->StartTap(true, false, false, false);
}

Sequence InitGameBase::Init() {
  co_await NextFrame{};
  CreateAudioObject();
  DebugEX::Log("创建音频");
  ArchiveManager::LoadGameData();
  AdsManager::Instance()->Init();
}

bool InitGameBase::NeedsLogin() const { return platform == Platform::GameStore && !GameManager::Instance()->Login; }

void InitGameBase::InitPlatfrom() {
  if (NeedsLogin()) LoginManager::Instance()->Init();
}

void InitGameBase::InitIcon() {
  if (!prefs::Has(kSeenBeforeKey)) {
    prefs::SetInt(kSeenBeforeKey, 1);
    return;
  }
  const int draw = random::Range(0, kDraws);
  // The plain stone: the game keeps what an earlier roll of this run gave it.
  if (draw < kFirstLookDraw) return;

  GameManager& game = *GameManager::Instance();
  game.haveach = true;
  game.isNobox = draw == kEmptyBoxDraw;
  if (game.isNobox) {
    DravokObj->node().SetActive(false);
    NoBoxObj->SetActive(true);
  } else {
    DravokObj->SetState(static_cast<DravokItem::State>(GetRandPersonalityType(kLookWeights, 100)));
  }
}

void InitGameBase::AchStart() {
  if (platform != Platform::GameStore || !GameManager::Instance()->haveach) return;
  DebugEX::Log("触发");
  AchievementManager::OnCompleteAchieve(achievement::kRareStone);
}

int InitGameBase::GetRandPersonalityType(std::span<const int> rate, int total) {
  const int draw = random::Range(1, total + 1);
  int sum = 0;
  for (int index = 0; index < std::ssize(rate); ++index) {
    sum += rate[index];
    if (sum > draw) return index;
  }
  return 0;
}

}  // namespace dravok
