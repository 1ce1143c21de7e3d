/*
 * Holds constant text alone: titles looked up by chapter number, and monologues whose entries
 * stand in reading order.
 */
#include "story/script/chapters.h"

namespace dravok::script {

const std::map<int, std::string> kChapterTitles{
    {1, "迷失"}, {2, "困境"}, {3, "疑问"}, {4, "寻找"},
    {5, "灯塔"}, {6, "休整"}, {7, "水底"}, {8, "我们会成为怎样的人"},
};

// These 56 characters take 5.6 s at 0.1 s each, which leaves about 10 s of the 16 for pauses. The
// last line names 4:32, where the clock's run ends.
const Lines kChapter3ClockRuns{
    "四点十二分。",         "有电话在响，响了很久。", "四点二十分。六声枪响。",
    "有人在爬水箱的梯子。", "别下去。喂，别下去——",   "四点三十二分。",
};

const Lines kChapter3BoardEmptied{
    "钟停了。", "没有下一分钟。", "我等了很久，真的没有。", "水箱里的水退了下去。", "箱底，又是它。",
};

const Lines kChapter5Opening{
    "这些念头太沉了。一条一条拖到石头上，一条也别留，就不疼了。",
};

const Lines kChapter5Complete{
    "都交出去了。真轻。",
    "我刚才……是要去找谁来着？",
};

const Lines kReport1Sequel{
    "那份报告不是写给警局的。",
    "写它的人，早就知道我会读。",
    "3月1日，六声枪响，一地海水。",
    "那是我的现场，它却写着研究所。",
    "费恩也是研究所的人。",
    "两个案子，是同一个房间。",
    "C338。",
    "光退下去了。我还有话没问完。",
};

const Lines kReport2Sequel{
    "不管纸条怎么说，我得去坐四号线。",
};

}  // namespace dravok::script
