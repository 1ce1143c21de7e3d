/*
 * Holds the map's wording; index 3 is 四号线, the line the footnote calls closed.
 */
#include "story/script/subway.h"

namespace dravok::script {

const std::string kSubwayTitle = "A城轨道交通线路图";

const std::array<std::string, 5> kSubwayLineNames{"一号线", "二号线", "三号线", "四号线", "五号线"};

const std::string kSubwayFootnote = "原四号线已于2025年停运，沿途各站并入其他线路。";

}  // namespace dravok::script
