#pragma once

#include <functional>
#include <map>
#include <string>

namespace dravok {

// What the advert service says about an event. Only a failure has a code and a message.
struct AdvertEvent {
  std::string placement_id;
  std::string error_code{};
  std::string error_message{};
};

// A provider of rewarded videos. It reports on the main thread.
class AdvertService {
 public:
  class InitListener {
   public:
    virtual ~InitListener() = default;

    virtual void initSuccess() = 0;
    virtual void initFail(const std::string& message) = 0;
  };

  enum class Event { kLoadFailed, kRewarded, kVideoStarted, kLoaded };
  using Handler = std::function<void(AdvertService& sender, const AdvertEvent& args)>;
  using Extras = std::map<std::string, std::string>;

  virtual ~AdvertService() = default;

  // The listener must outlive the initialisation.
  virtual void Init(const std::string& app_id, const std::string& app_key, InitListener& listener) = 0;

  // Each subscription is called; subscribing twice means hearing twice.
  virtual void Subscribe(Event event, Handler handler) = 0;

  virtual void Load(const std::string& placement_id, const Extras& extras) = 0;
  virtual bool IsReady(const std::string& placement_id) const = 0;
  virtual void Show(const std::string& placement_id) = 0;
};

}  // namespace dravok
