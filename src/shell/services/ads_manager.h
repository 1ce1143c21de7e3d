#pragma once

#include <string>

#include "engine/core/action.h"
#include "framework/core/manager.h"
#include "platform/advert_service.h"

namespace dravok {

// Keeps one rewarded video loaded, and runs an action when its viewer earns the reward. No screen shows a video: play
// uses only `CurrentAdId`.
class AdsManager : public Manager<AdsManager>, public AdvertService::InitListener {
 public:
  Action adaction;
  int CurrentAdId = 0;      // The `MainStep` whose hints were opened last.
  bool b_needopen = false;  // Show the next video as soon as it has loaded.

  using Manager::Init;
  void Init();
  void LoadAd(bool needopen);
  void ShowAd(Action action);

  void initSuccess() override;
  void initFail(const std::string& message) override;

  void OnAdLoadFailureEvent(AdvertService& sender, const AdvertEvent& args);
  void OnAdVideoStartEvent(AdvertService& sender, const AdvertEvent& args);
  void OnRewardEvent(AdvertService& sender, const AdvertEvent& args);
  void OnLoadEvent(AdvertService& sender, const AdvertEvent& args);
};

}  // namespace dravok
