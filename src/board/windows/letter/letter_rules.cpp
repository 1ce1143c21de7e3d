/*
 * Answers questions about the documents from two constant tables. A lookup by card and clock time
 * scans the timed documents. A lookup by marker and window scans the passages, where the linked
 * labels, the timeline and a label's key decide whether a row holds. Both scans run top down and
 * stop at the first hit. Finds reads the passages once more to list the labels that are right for
 * a card, so a new passage row feeds both the shown text and that list.
 */
#include "board/windows/letter/letter_rules.h"

#include <fmt/format.h>

#include "board/puzzles/pass_key_manager.h"
#include "board/units/clue_item.h"
#include "board/windows/item_ui_base.h"
#include "shell/state/game_line_manager.h"

namespace dravok::letters {
namespace {

struct TimedDocument {
  int card;
  // Both ends belong to the span.
  float from, to;
  int document;
};

// The spans of one card do not overlap, so at most one row fits a given time and the order of
// these rows is free.
constexpr TimedDocument kTimedDocuments[] = {
    {308, 1000, 1030, 312}, {308, 200, 300, 314}, {308, 700, 705, 316}, {308, 432, 432, 3001},
    {310, 1000, 1030, 313}, {310, 200, 300, 315}, {310, 700, 705, 317}, {601, 1000, 1199, 602},
};

// A row with this value takes whatever key its label has. That differs from a row without a code,
// for which the key is not even fetched.
constexpr std::string_view kAnyCode = "";
// The colour of a passage that shows what a label gets wrong.
constexpr std::string_view kWrongColour = "#853535";

// A marked passage of a card's document, and what it reads while a label is linked to the card.
struct Passage {
  int marker;
  int card;
  int label;
  const char* text;
  // For a key label: what it has to spell. The text shows its characters at "{}".
  std::optional<std::string_view> code = std::nullopt;
  // A timeline node that this playthrough has to hold.
  int main = 0, branch = 0;
};

// The first row that holds wins.
constexpr Passage kPassages[] = {
    {1, 2, 2, "<color=#67C64C>11</color>"},
    {1, 4, 1, "<color=#67C64C>格洛克17型手枪</color>"},
    {1, 202, 20303, "<color=#67C64C> D加密 </color>"},
    {1, 202, 216, "<color=#67C64C> D加密 </color>"},
    {1, 206, 202, "<color=#67C64C> 失踪的人 </color>"},
    {1, 206, 201, "<color=#67C64C> 背包 </color>"},
    {1, 207, 219, "<color=#67C64C>11:04</color>"},
    {1, 207, 218, "<color=#853535>10:35</color>"},
    {1, 207, 220, "<color=#853535>11:35</color>"},
    {1, 212, 235, "<color=#67C64C>黑色背包</color>"},
    {1, 302, 316, "<color=#67C64C>1.一次奇怪的评估</color>"},
    {1, 304, 301, "1.<color=#67C64C>UID:{}</color>", kStaffNumber.text},
    {1, 304, 301, "1.<color=#853535>UID:{}</color>", kAnyCode},
    {1, 306, 306, "<color=#67C64C>一直在循环的C338■■■</color>"},
    {1, 312, 314, "<color=#67C64C>纸条：RTX</color>"},
    {1, 404, 40102, "<color=#67C64C>线索：废弃的四号线</color>"},
    {1, 404, 401, "<color=#67C64C>线索：地铁四号线</color>"},
    {1, 407, 40102, "<color=#C0E5A7>四</color>"},
    {1, 407, 401, "<color=#C0E5A7>四</color>"},
    {1, 408, 408, "<color=#C0E5A7>阿尔</color>"},
    {1, 410, 413, "<color=#C0E5A7>A城</color>"},
    {1, 411, 402, "<color=#C0E5A7>Dravok</color>", std::nullopt, 2, 51},
    {1, 411, 416, "<color=#C0E5A7>灯塔</color>"},
    {1, 608, 611, "<color=#C0E5A7>方格</color>"},
    {1, 608, 610, "<color=#C0E5A7>抽屉</color>"},
    {1, 701, 708, "<color=#67C64C>核子物理</color>"},
    {1, 702, 701, "<color=#67C64C>{}</color>", kDoorCodeB.text},
    {1, 702, 701, "<color=#67C64C>{}</color>", kDoorCodeA.text},
    {1, 704, 701, "<color=#67C64C>{}</color>", kDeepDoorCode.text},
    {1, 720, 712, "<color=#67C64C>A3已经死亡</color>"},
    {1, 803, 801, "<color=#67C64C>Atr</color>"},
    {2, 207, 201, "<color=#67C64C> 背包 </color>"},
    {2, 212, 236, "<color=#67C64C>单肩包</color>"},
    {2, 302, 314, "<color=#67C64C>2.纸条内容</color>"},
    {2, 304, 302, "2.<color=#67C64C>服装： 白色工作服</color>"},
    {2, 404, 40202, "<color=#67C64C>线索：一份实验样本(白)</color>"},
    {2, 404, 402, "<color=#67C64C>线索：实验样本</color>"},
    {2, 608, 614, "<color=#67C64C>三层</color>"},
    {2, 608, 613, "<color=#67C64C>二层</color>"},
    {2, 608, 612, "<color=#67C64C>一层</color>"},
    {2, 701, 711, "<color=#67C64C>1982</color>"},
    {2, 720, 713, "<color=#67C64C>缺少记录的D5</color>"},
    {3, 207, 202, "<color=#67C64C>被困在电梯中的人</color>"},
    {3, 207, 227, "<color=#67C64C>他为什么会这样?</color>"},
    {3, 207, 234, "<color=#67C64C>深浅不一的脚印</color>"},
    {3, 207, 221, "<color=#67C64C>神秘黑影 </color>"},
    {3, 207, 222, "<color=#67C64C>神秘的黑影？他是谁…? </color>"},
    {3, 212, 231, "<color=#67C64C>C927</color>"},
    {3, 302, 317, "<color=#67C64C>3.地铁四号线</color>"},
    {3, 304, 307, "3.<color=#67C64C>昨日观察数据</color>"},
    {3, 701, 703, "<color=#67C64C>黑色</color>"},
    {3, 720, 714, "<color=#67C64C>死亡的F2</color>"},
};

}  // namespace

std::optional<int> DocumentAt(int card, float time) {
  for (const TimedDocument& row : kTimedDocuments) {
    // Card 308 at 1030 still gets 312, while 1031 fits no row. The row from 432 to 432 fits that
    // single minute.
    if (row.card == card && row.from <= time && time <= row.to) return row.document;
  }
  return std::nullopt;
}

std::optional<std::string> Explanation(int marker, const ItemUIBase& window) {
  for (const Passage& row : kPassages) {
    // Marker, card and linked label must all fit. With labels 218 and 219 both linked to card 207,
    // marker 1 reads 11:04, since the row of 219 stands higher.
    if (row.marker != marker || row.card != window.m_clueitem->ID || !window.ContainLabel(row.label)) continue;
    // A missing node rules out this row, not the passage: card 411 can still go on to the row of
    // label 416.
    if (row.main != 0 && !GameLineManager::Instance()->ExitGameLine(row.main, row.branch)) continue;
    // Text without a code goes out as written and is not treated as a format string.
    if (!row.code) return row.text;
    const std::string key = PassKeyManager::Instance()->GetPassKey(row.label);
    // For card 304, the key 4318 meets the first row and shows in green; another key falls to the
    // next row and shows in kWrongColour. Card 702 has no such fallback, so a key that is neither
    // of its codes leaves the passage unexplained.
    if (row.code == kAnyCode || row.code == key) return fmt::format(fmt::runtime(row.text), key);
  }
  return std::nullopt;
}

// Codes and timeline nodes play no part here. The pair 702 and 701 comes out twice, once for each
// door code.
std::vector<Find> Finds() {
  std::vector<Find> finds;
  for (const Passage& row : kPassages) {
    // The colour in the text is the one sign of a wrong label, so a wrong row must spell it
    // exactly like this to stay out. For card 207 label 219 is kept, and 218 and 220 are dropped.
    if (std::string_view(row.text).find(kWrongColour) == std::string_view::npos) finds.push_back({row.card, row.label});
  }
  return finds;
}

}  // namespace dravok::letters
