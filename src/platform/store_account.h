#pragma once

#include <optional>
#include <string>

#include "platform/sdk_result.h"

namespace dravok {

// How the game introduces itself to the store.
struct StoreConfig {
  std::string client_id;
  std::string client_token;
  std::string backend_address;
};

struct StoreUser {
  std::string name;
};

struct StoreProfile {
  std::string open_id;  // Identifies the player to the age-compliance kit.
  std::string name;
};

// The game store's accounts: who is playing, and the login that finds out.
class StoreAccount {
 public:
  static constexpr int kLoginCancelled = 80002;

  virtual ~StoreAccount() = default;

  virtual void Bootstrap(const StoreConfig& config) = 0;
  virtual void InitLogin(const std::string& client_id) = 0;

  // Answers nobody when no player is logged in.
  virtual void CurrentUser(SdkReply<std::optional<StoreUser>> reply) = 0;
  virtual void LogIn(SdkReply<StoreUser> reply) = 0;
  virtual void Profile(SdkReply<StoreProfile> reply) = 0;
};

}  // namespace dravok
