#pragma once

#include <string>

#include "framework/core/manager.h"

namespace dravok {

// Logs the player in to the store and starts its age-compliance kit. The flow goes from answer to answer: current user,
// login if there is none, profile. When it fails, `GameManager::Login` stays clear and the next menu tries again.
class LoginManager : public Manager<LoginManager> {
 public:
  bool _showSwitchAccount = false;
  bool _useTimeLimit = false;
  bool _usePaymentLimit = false;
  bool _useTapIdentityLogin = false;
  std::string _userIdentifier;

  using Manager::Init;
  // Once in a process.
  void Init();
  void StartTap(bool useTapIdentityLogin, bool showSwitchAccount, bool useTimeLimit, bool usePaymentLimit);
  // Starts the age-compliance kit for a trial user, without a login.
  void Startup();
  void InitAch() {}

 protected:
  virtual void OnIdentityLogin();
  virtual void OnTimeOut();
  virtual void OnIdentityLogout() {}
  virtual void OnIdentityWriteCancel() {}

 private:
  void InitUp();
  void StartUp();
  void LogIn();
  void FetchProfile();
};

}  // namespace dravok
