#include "story/script/achievements.h"

namespace dravok::script {

// A row is shown before its ending is reached, so it tells what the ending is like, not how to reach it.
const std::map<int, AchievementText> kAchievementTexts{
    {1001, {"破碎现实", "每个人都分到了一小片"}},
    {1002, {"未知之影", "监控里多了一个人"}},
    {1003, {"不存在的故事", "所有人都得救了，没有人记得"}},
    {1004, {"一切结束了", "让钟走到4点33分"}},
    {1005, {"明亮的C338", "观察窗里的光，再也没有退下去"}},
    {1006, {"不存在的Dravok", "终点站里，没有要找的人"}},
    {1007, {"又循环", "咖啡馆到点就开门"}},
    {1008, {"水箱", "玻璃上的字，全是反的"}},
    {1009, {"黯淡离开", "在最后一步转身"}},
    {1010, {"放弃", "这一回，电话没有白响"}},
    {2001, {"它动了一下", "在开始界面遇见不一样的石头"}},
    {2002, {"还有别人醒着", "打开社区的入口"}},
    {2003, {"场外的声音", "向提示求助五次"}},
    {3001, {"每一根线", "走遍时间线上的事件"}},
};

}  // namespace dravok::script
