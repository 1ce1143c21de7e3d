#pragma once

#include <functional>
#include <string>

namespace dravok {

// The store's age-compliance kit, which decides whether a player may play now.
class AgeCompliance {
 public:
  // The codes that the kit reports.
  static constexpr int kAllowed = 500;
  static constexpr int kOutsidePlayingHours = 1030;
  static constexpr int kIdentityCheckAbandoned = 9002;

  struct Config {
    std::string game_id;
    bool show_switch_account = false;
  };
  using ResultHandler = std::function<void(int code, const std::string& message)>;

  virtual ~AgeCompliance() = default;

  virtual void Init(const Config& config, ResultHandler on_result) = 0;
  virtual void SetGameId(const std::string& game_id) = 0;
  virtual void Start(const std::string& user_id, bool use_store_identity) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
};

}  // namespace dravok
