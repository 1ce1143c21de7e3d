/*
 * Chains the store account's answers through callbacks, which reach the manager by `Instance()`
 * and capture nothing. `StartTap` prepares the account and the compliance kit, then asks the first
 * question. An error about the current user or the profile ends the chain with a log line, while a
 * refused login still goes on to the profile. The open id is stored and `Login` set only when a
 * profile arrives.
 */
#include "shell/services/login_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/platform_services.h"
#include "shell/services/settings.h"
#include "shell/state/game_manager.h"

namespace dravok {
namespace {

constexpr const char* kTrialUser = "1001";

StoreAccount& Account() { return *PlatformServices::Instance()->account; }

AgeCompliance& Kit() { return *PlatformServices::Instance()->age_compliance; }

void OnComplianceResult(int code, const std::string& message) {
  // Only these two results ask the engine to quit; other codes are just logged.
  if (code == AgeCompliance::kIdentityCheckAbandoned || code == AgeCompliance::kOutsidePlayingHours) {
    Engine::Current().Quit();
  }
  LogInfo(fmt::format("code: {} error Message: {}", code, message));
}

void LogRefusal(const SdkError& error) {
  // An error without a code leaves no line in the log.
  if (!error.code) return;
  LogInfo(fmt::format("encounter exception:{} message:{}", *error.code, error.message));
  if (*error.code == StoreAccount::kLoginCancelled) LogInfo("登录取消");
}

std::string ToJson(const StoreProfile& profile) {
  const nlohmann::json json{{"name", profile.name}, {"openid", profile.open_id}};
  // By default `dump` throws on text that is not valid UTF-8, which a player's name could contain;
  // `replace` substitutes such bytes instead. The -1 keeps the output on one line.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void LoginManager::Init() {
  // The achievement manager's flag guards the account's bootstrap too: if it is already set,
  // neither is done here.
  if (AchievementManager::Instance()->alinit) return;
  AchievementManager::Init();
  Account().Bootstrap(Settings::Current().store);
}

void LoginManager::StartTap(bool useTapIdentityLogin, bool showSwitchAccount, bool useTimeLimit, bool usePaymentLimit) {
  _useTapIdentityLogin = useTapIdentityLogin;
  _showSwitchAccount = showSwitchAccount;
  _useTimeLimit = useTimeLimit;
  _usePaymentLimit = usePaymentLimit;
  // The client id goes to the account and the kit before the first question, because the answer
  // can lead on to the kit's start.
  InitUp();
  StartUp();
}

void LoginManager::Startup() { Kit().Start(kTrialUser, true); }

void LoginManager::OnIdentityLogin() { Kit().EnterGame(); }

void LoginManager::OnTimeOut() { Kit().LeaveGame(); }

void LoginManager::InitUp() {
  const std::string& client_id = Settings::Current().store.client_id;
  Account().InitLogin(client_id);
  Kit().Init({.game_id = client_id, .show_switch_account = false}, OnComplianceResult);
  Kit().SetGameId(client_id);
}

void LoginManager::StartUp() {
  Account().CurrentUser([](const SdkResult<std::optional<StoreUser>>& current) {
    // Success has two forms: a user, for whom the login is skipped, and an empty optional, which
    // means that nobody is logged in.
    if (current.error) {
      LogError("The login failed: no answer about the current user: " + current.error->message);
    } else if (current.value) {
      LogInfo("已登录");
      Instance()->FetchProfile();
    } else {
      LogInfo("当前未登录");
      Instance()->LogIn();
    }
  });
}

void LoginManager::LogIn() {
  Account().LogIn([](const SdkResult<StoreUser>& user) {
    if (user.error) {
      LogRefusal(*user.error);
    } else {
      LogInfo("login success:" + user.value.name);
    }
    // Also after a refusal: whether there is a profile decides.
    Instance()->FetchProfile();
  });
}

void LoginManager::FetchProfile() {
  Account().Profile([](const SdkResult<StoreProfile>& profile) {
    if (profile.error) {
      LogError("The login failed: no profile: " + profile.error->message);
      return;
    }
    LogInfo("profile: " + ToJson(profile.value));
    Instance()->_userIdentifier = profile.value.open_id;
    Kit().Start(profile.value.open_id, true);
    AchievementManager::InitData();
    // Set last, after the open id is stored and the kit and the achievement data have had their
    // calls.
    GameManager::Instance()->Login = true;
  });
}

}  // namespace dravok
