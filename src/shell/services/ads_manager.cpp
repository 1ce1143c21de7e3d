/*
 * Asks the advert service for videos at one placement and answers its events. Two fields bridge
 * the wait between a request and its event: `b_needopen` tells the load event whether to show the
 * video at once, and `adaction` holds what the reward event runs. Both keep only the latest
 * request's value. Once a video starts, the next one is already being asked for.
 */
#include "shell/services/ads_manager.h"

#include "engine/core/log.h"
#include "framework/debug/debug_ex.h"
#include "shell/services/platform_services.h"
#include "shell/services/settings.h"

namespace dravok {
namespace {

AdvertService& Service() { return *PlatformServices::Instance()->adverts; }

const std::string& Placement() { return Settings::Current().advert_placement; }

}  // namespace

void AdsManager::Init() {
  Service().Init(Settings::Current().advert_app_id, Settings::Current().advert_app_key, *this);
  // Each visit to the menu comes here and subscribes again, so that an event then reaches each handler once a visit.
  // Nothing shows a video, so no reward is ever paid.
  using Event = AdvertService::Event;
  Service().Subscribe(Event::kLoadFailed, std::bind_front(&AdsManager::OnAdLoadFailureEvent, this));
  Service().Subscribe(Event::kRewarded, std::bind_front(&AdsManager::OnRewardEvent, this));
  Service().Subscribe(Event::kVideoStarted, std::bind_front(&AdsManager::OnAdVideoStartEvent, this));
  Service().Subscribe(Event::kLoaded, std::bind_front(&AdsManager::OnLoadEvent, this));
  LoadAd(false);
}

void AdsManager::LoadAd(bool needopen) {
  b_needopen = needopen;
  Service().Load(Placement(), {});
}

void AdsManager::ShowAd(Action action) {
  // Stored before anything is shown, since the reward event brings no action of its own. A second
  // call before the reward replaces the first action.
  adaction = std::move(action);
  if (Service().IsReady(Placement())) {
    Service().Show(Placement());
  } else {
    LoadAd(true);
  }
}

void AdsManager::initSuccess() { LogInfo("广告初始化成功"); }

void AdsManager::initFail(const std::string& message) { LogInfo("广告初始化失败 : " + message); }

void AdsManager::OnAdLoadFailureEvent(AdvertService&, const AdvertEvent& args) {
  DebugEX::Log("广告载入失败", args.error_code, args.error_message, args.placement_id);
}

// Passing false also clears the flag that a waiting `ShowAd` had set; left true, the next video
// would open as soon as it loaded.
void AdsManager::OnAdVideoStartEvent(AdvertService&, const AdvertEvent&) { LoadAd(false); }

void AdsManager::OnRewardEvent(AdvertService&, const AdvertEvent&) { RunGuarded(adaction); }

void AdsManager::OnLoadEvent(AdvertService& sender, const AdvertEvent&) {
  if (b_needopen) sender.Show(Placement());
}

}  // namespace dravok
