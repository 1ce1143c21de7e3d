#pragma once

namespace dravok {

enum class CommunityLink { kChatGroup = 0, kVideoSite = 1, kMicroblog = 2 };

// Whether the settings give the link an address.
bool HasCommunityLink(CommunityLink link);

// Asks the system to open the link, also one that the settings leave without an address.
void OpenCommunityLink(CommunityLink link);

}  // namespace dravok
