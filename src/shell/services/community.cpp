/*
 * Picks a community link's address from the settings, so that the check for an address and the
 * opening use the same text.
 */
#include "shell/services/community.h"

#include "engine/app/engine.h"
#include "shell/services/settings.h"

namespace dravok {
namespace {

const std::string& Address(CommunityLink link) {
  const Settings& settings = Settings::Current();
  if (link == CommunityLink::kChatGroup) return settings.chat_group_link;
  // A value other than the first two gives the microblog's address.
  return link == CommunityLink::kVideoSite ? settings.video_site_link : settings.microblog_link;
}

}  // namespace

bool HasCommunityLink(CommunityLink link) { return !Address(link).empty(); }

void OpenCommunityLink(CommunityLink link) { Engine::Current().OpenLink(Address(link)); }

}  // namespace dravok
