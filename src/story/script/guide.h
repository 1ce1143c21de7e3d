#pragma once

#include <array>
#include <map>
#include <string>

// The tutorial of chapter 1, and the thought window's help.
namespace dravok::script {

// An illustrated page of the guide.
struct GuidePage {
  std::string title;
  std::string text;  // Up to three rows.
};

// The guide panel's text by step: 1, 2, 3, 4, 6 and 7.
extern const std::map<int, std::string> kGuideSteps;

// The line in Sek's voice above the first instruction, and that instruction, when the guide is started by itself.
extern const std::string kGuideStartTitle;
extern const std::string kGuideStartText;

// 0 linking and unlinking, 1 the two layers of memory, 2 asking in a chat, 3 the stone and the board's buttons.
extern const std::array<GuidePage, 4> kGuidePages;

extern const std::string kThoughtHelp;
// Under the thought window's disc: what a thought does, which the help leaves unsaid.
extern const std::string kThoughtCaption;

// What the sanity window's value means.
extern const std::string kSanityNote;

}  // namespace dravok::script
