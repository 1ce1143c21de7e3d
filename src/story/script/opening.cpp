/*
 * Holds the opening's texts, each a single string whose line breaks are written into it.
 */
#include "story/script/opening.h"

namespace dravok::script {

const std::string kOpeningCall =
    "Sek，是我。醒着吗？\n\n"
    "有个案子，你得来一趟。";

const std::string kOpeningRain = "*雨声";

const std::string kIntroCardWarning =
    "曾有人警告灯塔的看守人\n"
    "不要替已经沉没的船点灯\n"
    "他说，再等一夜就好\n"
    "那一夜至今没有天亮";

}  // namespace dravok::script
