#pragma once

#include <string>
#include <string_view>

#include "platform/store_account.h"

namespace dravok {

// What a publisher sets without building again: the archive keys, the identifiers at the store and at the advert
// service, and the community's addresses. They come from assets/settings.json. None of them is ever logged.
struct Settings {
  // The settings of this run, read on first use.
  static const Settings& Current();

  // A value that is missing or is not a text is logged by its name and left empty.
  static Settings Parse(std::string_view json_text);

  std::string archive_key;
  std::string archive_second_key;
  StoreConfig store;

  std::string advert_app_id;
  std::string advert_app_key;
  std::string advert_placement;

  std::string chat_group_link;
  std::string video_site_link;
  std::string microblog_link;
};

}  // namespace dravok
