/*
 * Holds the chapter's monologues as global vectors of strings. They are filled at program start,
 * in no fixed order against globals of other source files, so another global's initialiser must
 * not read them.
 */
#include "story/script/events_chapter8.h"

namespace dravok::script {

const Lines kEvent801{
    "门上的警告有三种笔迹，一个比一个用力。",
    "后来的人都读过，也都还是上去了。",
};

const Lines kEvent802{
    "三任看守人，每个人的最后一句都是“明天就熄”。",
    "第四页是我的字。同一句话，我写了十五遍。",
};

const Lines kEvent803{
    "信没有署名。",
    "写信的人在日志里留过名字。我认得出是哪一个。",
};

const Lines kEvent805{
    "这是有人舍不得的东西。灯烧的就是这个。",
    "我把它放回原处，摆正。",
};

const Lines kEvent807{
    "没有开关，没有灯芯，也没有电线。",
    "光是从更深的地方来的。",
};

const Lines kEvent809{
    "灯座里蜷着的那个人，穿着我的大衣。",
    "他抬起头，我也抬起头。",
    "从来就没有什么灯。亮着的是我。",
};

const Lines kEvent80302{
    "Atr。",
    "她不是在求救。那天夜里她喊的是“别过来”。",
    "隔着那么厚的水，Sek只听见有人在喊。",
    "楼梯上的铁栅开了。",
};

}  // namespace dravok::script
