#pragma once

#include <filesystem>

#include "platform/achievement_service.h"

namespace dravok {

// Achievements that are kept on the device: a JSON file that maps each identifier to the steps reached. A report is
// written at once. When the file cannot be written, the progress is kept in memory and goes out with the next report.
class LocalAchievements final : public AchievementService {
 public:
  // `catalogue` lists every achievement, with no step reached.
  LocalAchievements(std::filesystem::path file, AchievementList catalogue);

  void RegisterListener(std::unique_ptr<Listener> listener) override { listener_ = std::move(listener); }
  void InitData() override;

  void Reach(const std::string& display_id) override;
  void GrowSteps(const std::string& display_id, int steps) override;

  void AllAchievements(SdkReply<AchievementList> reply) override { reply({records_}); }
  void UserAchievements(SdkReply<AchievementList> reply) override;

  // A device has no store, and so no page of the store's.
  void ShowPage() override {}

 private:
  void Load();
  std::optional<SdkError> Store();

  std::filesystem::path file_;
  AchievementList records_;
  std::unique_ptr<Listener> listener_;
  bool unsaved_ = false;
};

}  // namespace dravok
