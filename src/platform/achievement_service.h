#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk_result.h"

namespace dravok {

// An achievement as the store describes it.
struct AchievementRecord {
  std::string display_id;  // The decimal text of its number.
  std::string title;
  std::string subtitle;
  int steps = 1;
  int reached_steps = 0;

  bool FullyReached() const { return reached_steps >= steps; }
};

using AchievementList = std::vector<AchievementRecord>;

// The store's achievements. A report has no answer of its own: its outcome reaches the listener.
class AchievementService {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;

    virtual void OnInitSuccess() = 0;
    virtual void OnInitFail(const std::optional<SdkError>& error) = 0;
    virtual void OnStatusUpdate(const std::optional<AchievementRecord>& record,
                                const std::optional<SdkError>& error) = 0;
  };

  virtual ~AchievementService() = default;

  virtual void RegisterListener(std::unique_ptr<Listener> listener) = 0;
  virtual void InitData() = 0;

  virtual void Reach(const std::string& display_id) = 0;
  virtual void GrowSteps(const std::string& display_id, int steps) = 0;

  virtual void AllAchievements(SdkReply<AchievementList> reply) = 0;
  virtual void UserAchievements(SdkReply<AchievementList> reply) = 0;

  // Lays the store's own page of achievements over the game.
  virtual void ShowPage() = 0;
};

}  // namespace dravok
