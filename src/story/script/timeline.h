#pragma once

#include <map>
#include <string>
#include <utility>

// The names of the timeline's branch nodes. Chapter nodes take kChapterTitles and ending nodes kEndingTitles.
namespace dravok::script {

// By (main line, branch): (2, 21 31 41 51 61), (2, 22 32 42 52 62), (3, 21), (4, 22 32 21), (6, 21 22), (8, 21). At
// most 6 characters each.
extern const std::map<std::pair<int, int>, std::string> kBranchTitles;

}  // namespace dravok::script
