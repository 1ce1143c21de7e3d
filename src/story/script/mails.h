#pragma once

#include <map>
#include <string>

#include "story/script/lines.h"

// Sek's side of the e-mails. The mails that arrive are rows of the chat table.
namespace dravok::script {

// What Sek writes, by the id of the label sent: 201, 202, 203, 215 and 216.
extern const std::map<int, std::string> kOutgoingMails;

// After reply 202 from the first recipient, before labels 204 and 205 appear.
extern const Lines kBackpackMailMonologue;

}  // namespace dravok::script
