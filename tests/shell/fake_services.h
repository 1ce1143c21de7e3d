#pragma once

#include <fmt/format.h>

#include <vector>

#include "shell/services/platform_services.h"

// Services that note what they are asked, and answer when a test says so.
namespace dravok {

using Calls = std::vector<std::string>;

// Each kind of request keeps one callback, so a second request of the same kind replaces the
// first. A callback is empty until its request was made, and calling it then throws.
struct FakeAccount final : StoreAccount {
  explicit FakeAccount(Calls& log) : calls(log) {}

  void Bootstrap(const StoreConfig& config) override {
    calls.push_back(fmt::format("bootstrap {} {}", config.client_id, config.client_token));
  }
  void InitLogin(const std::string& client_id) override { calls.push_back("init login " + client_id); }
  void CurrentUser(SdkReply<std::optional<StoreUser>> reply) override { current_user = std::move(reply); }
  void LogIn(SdkReply<StoreUser> reply) override { log_in = std::move(reply); }
  void Profile(SdkReply<StoreProfile> reply) override { profile = std::move(reply); }

  // A reference, so the list has to outlive the fake. Several fakes may share one list, which then
  // shows the order of calls between them.
  Calls& calls;
  SdkReply<std::optional<StoreUser>> current_user;
  SdkReply<StoreUser> log_in;
  SdkReply<StoreProfile> profile;
};

struct FakeAgeCompliance final : AgeCompliance {
  explicit FakeAgeCompliance(Calls& log) : calls(log) {}

  void Init(const Config& config, ResultHandler handler) override {
    calls.push_back("init kit " + config.game_id);
    // Init gives no result by itself; the game hears one only when the test calls this.
    on_result = std::move(handler);
  }
  void SetGameId(const std::string& game_id) override { calls.push_back("game id " + game_id); }
  void Start(const std::string& user_id, bool flag) override {
    calls.push_back(fmt::format("start kit {} {}", user_id, flag));
  }
  void EnterGame() override {}
  void LeaveGame() override {}

  Calls& calls;
  ResultHandler on_result;
};

struct FakeAdverts final : AdvertService {
  explicit FakeAdverts(Calls& log) : calls(log) {}

  void Init(const std::string& app_id, const std::string& app_key, InitListener& listener) override {
    calls.push_back(fmt::format("init {} {}", app_id, app_key));
    // Reports failure before Init returns, so a caller must be ready for its listener to be called
    // that early.
    listener.initFail("offline");
  }
  void Subscribe(Event event, Handler handler) override { handlers.emplace(event, std::move(handler)); }
  void Load(const std::string& placement_id, const Extras&) override { calls.push_back("load " + placement_id); }
  // One flag answers for every placement; the test sets it by hand.
  bool IsReady(const std::string&) const override { return ready; }
  void Show(const std::string& placement_id) override { calls.push_back("show " + placement_id); }

  // Plays the part of the service: calls the handlers of one event in the order in which they
  // subscribed, with this fake as the sender. An event without handlers does nothing.
  void Raise(Event event, const AdvertEvent& args = {}) {
    for (const auto& [kind, handler] : handlers) {
      if (kind == event) handler(*this, args);
    }
  }

  Calls& calls;
  bool ready = false;
  std::multimap<Event, Handler> handlers;
};

struct FakeAchievements final : AchievementService {
  explicit FakeAchievements(Calls& log) : calls(log) {}

  void RegisterListener(std::unique_ptr<Listener>) override {}
  void InitData() override {}
  void Reach(const std::string& display_id) override { calls.push_back("reach " + display_id); }
  void GrowSteps(const std::string& display_id, int steps) override {
    calls.push_back(fmt::format("grow {} {}", display_id, steps));
  }
  // The lists are read when the question comes, so a test may fill them after the fake is
  // installed.
  void AllAchievements(SdkReply<AchievementList> reply) override { reply({all}); }
  void UserAchievements(SdkReply<AchievementList> reply) override { reply({reached}); }
  void ShowPage() override { calls.push_back("page"); }

  Calls& calls;
  AchievementList all;
  AchievementList reached;
};

// Puts a new fake in the slot, which owns it and destroys the service that was there. The
// reference returned is good only until the slot is filled again. The cast needs no check, as the
// line before it made the object.
template <class Fake, class Service>
Fake& Install(std::unique_ptr<Service>& slot, Calls& calls) {
  slot = std::make_unique<Fake>(calls);
  return static_cast<Fake&>(*slot);
}

}  // namespace dravok
