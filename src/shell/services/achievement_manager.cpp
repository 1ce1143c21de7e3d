/*
 * Passes the game's achievement calls to the platform's service. Reports, set-up and the store's
 * page go through only on the store's platform, while the two list requests do not check it. Init
 * must have registered the listener for the service's own answers to be logged.
 */
#include "shell/services/achievement_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/debug/debug_ex.h"
#include "shell/services/platform_services.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

bool OnStore() { return GameManager::Instance()->platform == Platform::GameStore; }

AchievementService& Service() { return *PlatformServices::Instance()->achievements; }

// Wraps a list action as a service reply. An error ends here without a word to the caller, and an
// empty action is allowed.
SdkReply<AchievementList> UnlessFailed(AchievementManager::ListAction action) {
  return [action = std::move(action)](const SdkResult<AchievementList>& result) {
    if (!result.error && action) action(result.value);
  };
}

}  // namespace

class AchievementManager::AchievementCallback final : public AchievementService::Listener {
  void OnInitSuccess() override {
    LogInfo("成就初始化成功");
    // No action is given, so the request is made and its list is dropped.
    GetUserAchievementData(nullptr);
  }

  void OnInitFail(const std::optional<SdkError>& error) override {
    if (!error) return;
    // An error that carries no code is logged with 0.
    LogInfo(fmt::format("成就初始化失败   code:{}   \nerrorDescription :{}", error->code.value_or(0), error->message));
  }

  void OnStatusUpdate(const std::optional<AchievementRecord>& record, const std::optional<SdkError>& error) override {
    if (error) {
      LogInfo("成就状态更新失败");
    } else if (record) {
      LogInfo("成就状态更新成功");
    }
  }
};

void AchievementManager::Init() {
  // The flag keeps a second call from registering another listener; away from the store it stays
  // false.
  if (Instance()->alinit || !OnStore()) return;
  Service().RegisterListener(std::make_unique<AchievementCallback>());
  Instance()->alinit = true;
}

void AchievementManager::InitData() {
  if (OnStore()) Service().InitData();
}

void AchievementManager::OnCompleteAchieve(int id) {
  if (!OnStore()) return;
  DebugEX::Log("触发成就", id);
  // The service takes the identifier as decimal text, so 2001 is sent as "2001".
  Service().Reach(std::to_string(id));
}

void AchievementManager::OnGrowStepsAchieve(int id) {
  // One call is one step, so the caller repeats it for each further step.
  if (OnStore()) Service().GrowSteps(std::to_string(id), 1);
}

void AchievementManager::OpenPage() {
  if (OnStore()) Service().ShowPage();
}

void AchievementManager::GetAllAchievementData(ListAction action) {
  Service().AllAchievements(UnlessFailed(std::move(action)));
}

void AchievementManager::GetUserAchievementData(ListAction action) {
  Service().UserAchievements(UnlessFailed(std::move(action)));
}

}  // namespace dravok
