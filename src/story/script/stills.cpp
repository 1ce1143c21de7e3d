/*
 * Holds the texts for a recording seen at three moments. The moments and each marker's tips share
 * one index, so they must be reordered together: index 2 is 11:30, when marker 3's tip reports the
 * shadow.
 */
#include "story/script/stills.h"

namespace dravok::script {

const std::array<std::string, 3> kStillTimes{"10:35", "11:04", "11:30"};

const std::map<int, StillMarker> kStillMarkers{
    {1,
     {"背包",
      {"它刚出现在监控中\n(在监控中它的颜色是深色的)", "(在监控中它的颜色是深色的)",
       "在这段视频中，只能看到背包还在视野中...\n(在监控中它的颜色是深色的)"}}},
    {2, {"(人物)", {"（电梯门打开）他走了进来", "他看起来在焦急的等待", "消失了"}}},
    {3, {"(黑影)", {"没有出现", "没有出现", "监控中出现了一个神秘的黑影\n他消失了..."}}},
};

const std::string kStillCameraCaption = "NLab 2号梯  2035.2.17 夜";

const std::string kStillNoInputMessage = "把视频监控拖到一个事件上，再点开它";

}  // namespace dravok::script
