/*
 * Keeps the steps reached in memory and mirrors them to a JSON file, which the constructor reads
 * once and each stored report rewrites whole. Both kinds of report take one path: clamp the gain,
 * store, then tell the listener if there is one.
 */
#include "platform/on_device/local_achievements.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/app/files.h"

namespace dravok {

LocalAchievements::LocalAchievements(std::filesystem::path file, AchievementList catalogue)
    : file_(std::move(file)), records_(std::move(catalogue)) {
  Load();
}

void LocalAchievements::InitData() {
  if (listener_) listener_->OnInitSuccess();
}

// GrowSteps cuts the huge number to the steps still missing, so this completes the record.
void LocalAchievements::Reach(const std::string& display_id) { GrowSteps(display_id, std::numeric_limits<int>::max()); }

void LocalAchievements::GrowSteps(const std::string& display_id, int steps) {
  const auto record = std::ranges::find(records_, display_id, &AchievementRecord::display_id);
  if (record == records_.end()) {
    if (listener_) listener_->OnStatusUpdate(std::nullopt, SdkError{.message = "no achievement " + display_id});
    return;
  }
  // With 7 of 10 steps reached, a report of 5 gains 3, and a negative one gains 0.
  const int gain = std::clamp(steps, 0, record->steps - record->reached_steps);
  // After a failed write, even a report without gain goes on, to try the file again.
  if (gain == 0 && !unsaved_) return;
  record->reached_steps += gain;
  const std::optional<SdkError> error = Store();
  if (listener_) listener_->OnStatusUpdate(*record, error);
}

void LocalAchievements::UserAchievements(SdkReply<AchievementList> reply) {
  AchievementList begun = records_;
  std::erase_if(begun, [](const AchievementRecord& record) { return record.reached_steps == 0; });
  reply({begun});
}

void LocalAchievements::Load() {
  const std::optional<std::string> text = files::ReadStored(file_);
  if (!text) return;
  // Malformed text gives a discarded value, not an exception; that is no object, so the check
  // below sets the file aside.
  const auto stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object() || !std::ranges::all_of(stored, &nlohmann::json::is_number_unsigned)) {
    files::SetAside(file_, "it is not a table of achievements and their steps");
    return;
  }
  for (AchievementRecord& record : records_) {
    const auto steps = stored.value(record.display_id, std::uint64_t{0});
    // Compared in 64 bits before the cast, so a huge stored number ends at the record's steps.
    record.reached_steps = static_cast<int>(std::min<std::uint64_t>(steps, record.steps));
  }
}

std::optional<SdkError> LocalAchievements::Store() {
  auto stored = nlohmann::json::object();
  for (const AchievementRecord& record : records_) {
    if (record.reached_steps > 0) stored[record.display_id] = record.reached_steps;
  }
  unsaved_ = !files::WriteAtomically(file_, stored.dump());
  if (unsaved_) return SdkError{.message = "the achievements could not be written"};
  return std::nullopt;
}

}  // namespace dravok
