#pragma once

#include <utility>

#include "platform/age_compliance.h"
#include "platform/store_account.h"

namespace dravok {

// The account of a device without a store: whoever holds it is logged in.
class LocalAccount final : public StoreAccount {
 public:
  void Bootstrap(const StoreConfig&) override {}
  void InitLogin(const std::string&) override {}

  void CurrentUser(SdkReply<std::optional<StoreUser>> reply) override { reply({StoreUser{kName}}); }
  void LogIn(SdkReply<StoreUser> reply) override { reply({StoreUser{kName}}); }
  void Profile(SdkReply<StoreProfile> reply) override { reply({StoreProfile{"local", kName}}); }

 private:
  static constexpr const char* kName = "本机玩家";
};

// A device without a store knows nothing of its player's age, and sets no limit.
class LocalAgeCompliance final : public AgeCompliance {
 public:
  void Init(const Config&, ResultHandler on_result) override { on_result_ = std::move(on_result); }
  void SetGameId(const std::string&) override {}
  void Start(const std::string&, bool) override {
    if (on_result_) on_result_(kAllowed, "none");
  }
  void EnterGame() override {}
  void LeaveGame() override {}

 private:
  ResultHandler on_result_;
};

}  // namespace dravok
