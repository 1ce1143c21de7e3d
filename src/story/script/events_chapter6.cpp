/*
 * Holds the monologues of the cafe chapter as constant lists, one for each event, with their lines
 * in reading order.
 */
#include "story/script/events_chapter6.h"

namespace dravok::script {

const Lines kEvent1000{
    "门铃叮当一响。屋里有烘豆子的香气，没有店主。",
    "围裙挂在吧台边上，长短正合我的身。",
};

const Lines kEvent607{
    "罐子里还有咖啡粉，像是今天早上刚磨的。",
    "够用了。这里的东西总是刚好够用。",
};

const Lines kEvent614{
    "抽屉推回去，方格擦干净。", "杯子洗了三只。",         "我把椅子一把把翻上桌面。",
    "窗外的太阳还停在原处。",   "再没有什么可收拾的了。", "只剩客人们留下的东西，我一直没敢看。",
};

const Lines kEvent615{
    "工牌，车票，两张寻人启事。他们是特意留给我的。",
    "工牌上印着：Atr。走廊里的人都叫她A博士。",
    "我不开咖啡馆，我找人。要找的人，刚才就坐在我对面。",
};

const Lines kEvent6011{
    "冰箱里塞得满满的。等有客人点了，再找不迟。",
};

const Lines kEvent6012{
    "牛奶在冰箱最里面。",
    "保质期到2月17日。闻起来还是新鲜的。",
};

const Lines kEvent6013{
    "柜子太大，不能乱翻。",
    "先想好是抽屉还是方格，再想好是哪一层。",
};

const Lines kEvent6014{
    "抽屉里全是石头，圆的，湿的。不是这一层。",
};

const Lines kEvent6015{
    "方格里只有一圈水渍。怕潮的东西不会放在这儿。",
};

// Names the second layer's drawer, so it must agree with the place that leads here; 6014 and 6015
// answer a wrong drawer and a wrong pigeonhole.
const Lines kEvent6016{
    "二层的抽屉。巧克力用锡纸包着，掰掉了一角。",
    "有人省着吃，以为自己还会回来。",
};

}  // namespace dravok::script
