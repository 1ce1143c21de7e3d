#pragma once

#include "platform/advert_service.h"

namespace dravok {

// The adverts of a device without an advert provider: no video is ever ready, and no event is ever raised.
class NoAdverts final : public AdvertService {
 public:
  void Init(const std::string&, const std::string&, InitListener& listener) override { listener.initSuccess(); }
  void Subscribe(Event, Handler) override {}
  void Load(const std::string&, const Extras&) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&) override {}
};

}  // namespace dravok
