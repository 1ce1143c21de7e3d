#pragma once

#include <map>
#include <string>

// What the achievements are called.
namespace dravok::script {

struct AchievementText {
  std::string title;
  std::string subtitle;
};

// By achievement id: 1001 to 1010 for the endings, 2001, 2002, 2003 and 3001.
extern const std::map<int, AchievementText> kAchievementTexts;

}  // namespace dravok::script
