/*
 * Joins adjacent literals into one string of eight rows, counting blank ones.
 */
#include "story/script/credits.h"

namespace dravok::script {

const std::string kCredits =
    "Dravok\n\n"
    "故事 · 画面 · 声音 · 程序\n"
    "Dravok 制作组\n\n"
    "献给每一个半夜接起电话的人\n\n"
    "感谢你查到这里";

}  // namespace dravok::script
