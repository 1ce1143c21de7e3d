#pragma once

#include <functional>

#include "framework/core/manager.h"
#include "platform/achievement_service.h"

namespace dravok {

namespace achievement {
inline constexpr int kEndingBase = 1000;  // Plus the ending's number.
inline constexpr int kRareStone = 2001;
inline constexpr int kJoinedCommunity = 2002;
inline constexpr int kAskedForHints = 2003;  // One step for each hint.
inline constexpr int kWholeTimeline = 3001;
}  // namespace achievement

// How the game reports achievements. Away from the store's platform every report is dropped.
class AchievementManager : public Manager<AchievementManager> {
 public:
  using ListAction = std::function<void(const AchievementList&)>;

  // The service has its listener.
  bool alinit = false;

  static void Init();
  static void InitData();

  static void OnCompleteAchieve(int id);
  static void OnGrowStepsAchieve(int id);

  static void OpenPage();

  // `action` runs when the list arrives without an error.
  static void GetAllAchievementData(ListAction action);
  static void GetUserAchievementData(ListAction action);

 private:
  class AchievementCallback;

  using Manager::Init;
};

}  // namespace dravok
