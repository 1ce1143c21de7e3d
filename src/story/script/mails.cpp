/*
 * Holds outgoing mail texts and one monologue. The ids have gaps, 204 for example, so a lookup can
 * miss.
 */
#include "story/script/mails.h"

namespace dravok::script {

const std::map<int, std::string> kOutgoingMails{
    {201, "黑色的背包..."}, {202, "被困在电梯中的人..."}, {203, "未解码的监控..."},
    {215, "密钥输入..."},   {216, "带有D加密的监控片段"},
};

const Lines kBackpackMailMonologue{
    "这么多天了，那只包还在往外渗水。", "十一块石头，全是路边和海滩上捡的。", "每一块都洗过，擦得干干净净。",
    "这不是负重，也不是收藏。",         "倒像是去探病的人，带的一篮水果。",
};

}  // namespace dravok::script
