/*
 * Checks the store login, the age check, adverts, achievements, the timeline count and the
 * settings by the calls recorded, the lines logged and the results read back. For the first three,
 * the Services fixture puts fakes in place before the game starts. They write down what is asked
 * of them, and a test then calls their callbacks itself, so it decides when and in what order
 * answers arrive. The later tests use other fixtures and look at achievements through Reached().
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "scenes/screens.h"
#include "shell/fake_services.h"
#include "shell/services/achievement_manager.h"
#include "shell/services/ads_manager.h"
#include "shell/services/settings.h"
#include "shell/state/game_line_manager.h"
#include "shell/state/game_manager.h"
#include "shell/state/scene_index.h"
#include "support/game_test.h"

namespace dravok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Event = AdvertService::Event;

// The menu scene over services that answer only when told to.
class Services : public EngineTest {
 protected:
  // The fakes have to be in place before StartDravok, and the steps after it let the menu make the
  // first calls, which the tests expect to find recorded.
  Services() {
    ResetSingletons();
    account_ = &Install<FakeAccount>(PlatformServices::Instance()->account, store_calls_);
    kit_ = &Install<FakeAgeCompliance>(PlatformServices::Instance()->age_compliance, store_calls_);
    adverts_ = &Install<FakeAdverts>(PlatformServices::Instance()->adverts, advert_calls_);
    StartDravok();
    Step(4);
  }

  void ReloadMenu() {
    store_calls_.clear();
    scenes::Load(kMenuScene);
    Step(4);
  }

  // Shared by the account and the age check, so that one list shows the order of calls across
  // both.
  Calls store_calls_;
  Calls advert_calls_;
  FakeAccount* account_;
  FakeAgeCompliance* kit_;
  FakeAdverts* adverts_;
};

// Login turns true on the profile, not on the login before it. The calls are matched whole and in
// order, so a repeated one fails the test, and the kit starts with the profile's open-7. Once
// logged in, a new menu makes no store call.
TEST_F(Services, ANewPlayerIsLoggedInOnceAndNoSecretIsLogged) {
  account_->current_user({});
  account_->log_in({StoreUser{"林"}});
  EXPECT_FALSE(GameManager::Instance()->Login);
  account_->profile({StoreProfile{"open-7", "林"}});

  EXPECT_TRUE(GameManager::Instance()->Login);
  EXPECT_THAT(store_calls_, ElementsAre("bootstrap k3pwqhe8vnrd2tzcam Rk4TpZm8QwYc2HnVx7BdLs3GfJa9UeKt6NyWh1Po",
                                        "init login k3pwqhe8vnrd2tzcam", "init kit k3pwqhe8vnrd2tzcam",
                                        "game id k3pwqhe8vnrd2tzcam", "start kit open-7 true"));
  EXPECT_TRUE(Logged("成就初始化成功"));
  EXPECT_FALSE(Logged(Settings::Current().store.client_token));
  EXPECT_FALSE(Logged(Settings::Current().advert_app_key));
  ReloadMenu();
  EXPECT_THAT(store_calls_, IsEmpty());
}

// A failed login or profile leaves Login false, so the next menu starts over. Its first call is
// the login's init, where a second bootstrap would have stood.
TEST_F(Services, ACancelledLoginIsTriedAgainByTheNextMenuWithoutASecondBootstrap) {
  account_->current_user({});
  account_->log_in({.error = SdkError{StoreAccount::kLoginCancelled, "closed"}});
  EXPECT_TRUE(Logged("encounter exception:80002 message:closed"));
  EXPECT_TRUE(Logged("登录取消"));
  account_->profile({.error = SdkError{.message = "nobody"}});
  EXPECT_FALSE(GameManager::Instance()->Login);

  ReloadMenu();
  EXPECT_EQ(store_calls_.at(0), "init login k3pwqhe8vnrd2tzcam");
  // Emptied because a callback left from the first login would hide whether a known user is asked
  // to log in again.
  account_->log_in = nullptr;
  account_->current_user({StoreUser{"林"}});
  EXPECT_FALSE(account_->log_in);
  account_->profile({StoreProfile{"open-7", "林"}});
  EXPECT_TRUE(GameManager::Instance()->Login);
}

TEST_F(Services, OnlyARefusalOfTheAgeCheckQuits) {
  kit_->on_result(AgeCompliance::kAllowed, "fine");
  EXPECT_FALSE(Engine::Current().QuitAsked());
  kit_->on_result(1030, "late");
  EXPECT_TRUE(Engine::Current().QuitAsked());
  EXPECT_TRUE(Logged("code: 1030 error Message: late"));
}

TEST_F(Services, AnAdvertIsShownOnceLoadedAndEachMenuLoadSubscribesItsHandlersAgain) {
  EXPECT_THAT(advert_calls_,
              ElementsAre("init a2f08c93be17d5 3e9b17c04fa28d6e5b1930c7fd84a6e29", "load b3e92f0c71a5d4"));
  EXPECT_TRUE(Logged("广告初始化失败 : offline"));
  ReloadMenu();
  advert_calls_.clear();
  adverts_->Raise(Event::kLoaded);
  adverts_->Raise(Event::kLoadFailed, {"b3e92f0c71a5d4", "4001", "no fill"});
  EXPECT_THAT(advert_calls_, IsEmpty());
  const auto failures = std::ranges::count_if(log_, [](const std::string& line) {
    return line.find("广告载入失败") != std::string::npos && line.find("no fill") != std::string::npos;
  });
  EXPECT_EQ(failures, 2);

  // Two menu loads, two of each handler.
  int rewards = 0;
  // One ShowAd gives one load, and then all comes in pairs from the doubled handlers: two shows,
  // two loads, two rewards. kLoaded is raised twice, yet the shows stay at two.
  AdsManager::Instance()->ShowAd([&rewards] { ++rewards; });
  for (const Event event : {Event::kLoaded, Event::kVideoStarted, Event::kLoaded, Event::kRewarded}) {
    adverts_->Raise(event);
  }
  EXPECT_THAT(advert_calls_, ElementsAre("load b3e92f0c71a5d4", "show b3e92f0c71a5d4", "show b3e92f0c71a5d4",
                                         "load b3e92f0c71a5d4", "load b3e92f0c71a5d4"));
  EXPECT_EQ(rewards, 2);
}

// Leaves out achievements with only some of their steps. The callback fills a local, so it has to
// run before GetUserAchievementData returns.
std::vector<std::string> Reached() {
  std::vector<std::string> ids;
  AchievementManager::GetUserAchievementData([&ids](const AchievementList& list) {
    for (const AchievementRecord& record : list) {
      if (record.FullyReached()) ids.push_back(record.display_id);
    }
  });
  return ids;
}

using Achievements = GameTest;

TEST_F(Achievements, StepsAddUpAcrossProcesses) {
  AchievementManager::OnCompleteAchieve(1003);
  AchievementManager::OnGrowStepsAchieve(achievement::kAskedForHints);
  // One step is made before the loop, which starts at 1, so the total is kHintsForAchievement: if
  // that were 3, one before and two inside. Relaunching before each further step shows that the
  // count is stored.
  for (int hints = 1; hints < kHintsForAchievement; ++hints) {
    Relaunch();
    ASSERT_THAT(Reached(), ElementsAre("1003"));
    AchievementManager::OnGrowStepsAchieve(achievement::kAskedForHints);
  }
  EXPECT_THAT(Reached(), ElementsAre("1003", "2003"));
}

TEST_F(Achievements, AreDroppedAwayFromTheStore) {
  GameManager::Instance()->platform = Platform::None;
  AchievementManager::OnCompleteAchieve(1003);
  EXPECT_THAT(Reached(), IsEmpty());
}

TEST_F(Achievements, ADamagedFileIsSetAside) {
  // This is well-formed JSON, but with a text as the value of an id. The stream is a temporary
  // that closes at the end of the statement, so the file is written out before Relaunch.
  std::ofstream(DataFolder() / "Achievements.json") << R"({"1001":"yes"})";
  Relaunch();
  EXPECT_THAT(Reached(), IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Achievements.json.damaged"));
}

using Nodes = std::vector<GameLineManager::GameLine>;

const Nodes kMap(std::begin(GameLineManager::kMapStoryLines), std::end(GameLineManager::kMapStoryLines));
// What the story reaches and the map leaves out, and the knot in the thread to ending 10.
const Nodes kOffTheMap{{2, 20}, {2, 23}, {2, 33}, {8, 22}};
const Nodes kReportsAndEndings{{1000, 101}, {1000, 302}, {100, 1}, {100, 10}};

Nodes Joined(std::initializer_list<Nodes> parts) {
  Nodes nodes;
  for (const Nodes& part : parts) nodes.insert(nodes.end(), part.begin(), part.end());
  return nodes;
}

struct TimelineCase {
  std::string name;
  Nodes nodes;
  int events;
};
void PrintTo(const TimelineCase& timeline, std::ostream* out) { *out << timeline.name; }

class TimelineCount : public GameTest, public testing::WithParamInterface<TimelineCase> {};

// Leaving out the map's first node gives 16, and opening the whole map twice gives 17 and not 34,
// so a node counts once.
INSTANTIATE_TEST_SUITE_P(
    Nodes, TimelineCount,
    testing::Values(TimelineCase{"OffTheMap", kOffTheMap, 0}, TimelineCase{"ReportsAndEndings", kReportsAndEndings, 0},
                    TimelineCase{"AllButOneOfTheMapAndTheRest",
                                 Joined({kOffTheMap, Nodes(kMap.begin() + 1, kMap.end()), kReportsAndEndings}), 16},
                    TimelineCase{"TheWholeMapTwice", Joined({kMap, kMap}), 17},
                    TimelineCase{"TheWholeMapAndTheRest", Joined({kOffTheMap, kMap, kReportsAndEndings}), 17}),
    [](const auto& info) { return info.param.name; });

TEST_P(TimelineCount, CountsTheMapsStoryNodesAndTheWholeMapEarnsTheAchievement) {
  GameLineManager& lines = *GameLineManager::Instance();
  for (const auto& [main, branch] : GetParam().nodes) lines.OpenGameLine(main, branch);
  EXPECT_EQ(lines.GetCompleteEventCount(), GetParam().events);
  if (GetParam().events == GameLineManager::AllEventCount) {
    EXPECT_THAT(Reached(), ElementsAre("3001"));
  } else {
    EXPECT_THAT(Reached(), IsEmpty());
  }
}

using SettingsFile = EngineTest;

// A value of the wrong kind is logged by its path while the rest is still read, as client_id
// shows. The second text breaks off inside the key, and the last check covers both texts.
TEST_F(SettingsFile, WhatIsWrongIsNamedButNeverQuoted) {
  const Settings settings = Settings::Parse(R"({"archive":{"key":7},"store":{"client_id":"id"},"adverts":"secret"})");
  EXPECT_EQ(settings.archive_key, "");
  EXPECT_EQ(settings.store.client_id, "id");
  EXPECT_TRUE(Logged("archive.key"));
  EXPECT_EQ(Settings::Parse(R"({"archive":{"key":"secret)").archive_key, "");
  EXPECT_FALSE(Logged("secret"));
}

}  // namespace
}  // namespace dravok
