/*
 * Holds the wording for a choice asked in two stages. Every button label begins with "# " as part
 * of its text, while the questions and spoken lines have no such mark.
 */
#include "story/script/final_choice.h"

namespace dravok::script {

const std::string kFinalQuestion =
    "最后的二十分钟就在里面。\n"
    "要想起来吗？";

const std::string kFinalYes = "# 想起来";

const std::string kFinalNo = "# 离开";

const std::string kFinalWarning = "现在转身，灯就再也没有人来熄了。";

const std::string kFinalGiveUp = "# 放弃";

const Lines kFinalLines{
    "电话在响。",
    "接起来，就是第十七个雨夜，他还在，你也还在。",
    "不接，灯就会熄灭，你不会知道那之后的事。",
    "要熄灯吗？",
};

const Lines kFinalYesLabels{
    "# 熄灯",
    "# 让他们睡吧",
    "# 让他回家",
};

const std::string kFinalLetGo = "# 放弃，接起电话";

}  // namespace dravok::script
