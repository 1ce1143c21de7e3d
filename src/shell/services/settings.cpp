/*
 * Turns the settings file into a `Settings` once and shares that object for the rest of the run.
 * Bad input leads to log lines and empty texts rather than to an exception, so callers have to
 * expect empty values.
 */
#include "shell/services/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/app/resources.h"
#include "engine/core/log.h"

namespace dravok {
namespace {

constexpr const char* kFile = "settings.json";

}  // namespace

const Settings& Settings::Current() {
  // A missing file becomes an empty text, which does not parse and so ends at the check for an
  // object.
  static const Settings settings = Parse(resources::Read(kFile).value_or(""));
  return settings;
}

Settings Settings::Parse(std::string_view json_text) {
  // The parser's own error would quote the text, which holds the keys.
  const auto json = nlohmann::json::parse(json_text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a failed parse gives a discarded value, which is not an object either.
  if (!json.is_object()) {
    LogError(fmt::format("{} is missing, or is not a JSON object", kFile));
    return {};
  }
  const auto text = [&json](const char* group, const char* name) -> std::string {
    // The order matters: on a const JSON value, `[]` with an absent key is undefined. `contains`
    // is also false when the group is not an object.
    if (json.contains(group) && json[group].contains(name) && json[group][name].is_string()) return json[group][name];
    LogError(fmt::format("{} has no text for {}.{}", kFile, group, name));
    return "";
  };
  return {
      .archive_key = text("archive", "key"),
      .archive_second_key = text("archive", "second_key"),
      .store = {text("store", "client_id"), text("store", "client_token"), text("store", "backend_address")},
      .advert_app_id = text("adverts", "app_id"),
      .advert_app_key = text("adverts", "app_key"),
      .advert_placement = text("adverts", "rewarded_placement"),
      .chat_group_link = text("community", "chat_group"),
      .video_site_link = text("community", "video_site"),
      .microblog_link = text("community", "microblog"),
  };
}

}  // namespace dravok
