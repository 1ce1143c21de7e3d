/*
 * Makes a tutorial page from two tables read with the same index: the words from the script, and
 * the picture with its captions from here. Captions are text nodes laid on the picture, not part
 * of the image. Their places are written in the picture's own coordinates, and OnPicture turns
 * them into offsets from its centre.
 */
#include "scenes/story/guide_pages.h"

#include <array>
#include <optional>
#include <vector>

#include "scenes/kit/kit.h"
#include "story/script/guide.h"

namespace dravok {

using namespace kit;

namespace {

// Captions at y 436 lie below the 400 of height, as notes under the picture.
constexpr Vec2 kPictureSize{1280, 400};

// A word written onto a picture. `at` is its centre in the picture's own coordinates: from the top left, y downward.
struct Caption {
  // Marks the middle of the caption, so words of different length stay centred on the same point.
  Vec2 at;
  const char* text;
  theme::TextStyle style;
};

struct Illustration {
  const char* picture;
  std::vector<Caption> captions;
  // Left empty where no stone is laid on the picture; otherwise its centre, in the same
  // coordinates as a caption's.
  std::optional<Vec2> stone_at{};
};

constexpr auto kOnDark = theme::kStrong.Sized(28);
// Derived from kOnDark, so that the two differ in colour alone.
constexpr auto kOnLight = kOnDark.In(theme::kInk);
constexpr auto kNote = theme::kCaption.Sized(26);

// The order has to match script::kGuidePages, since one index reads both. The hint screen counts
// its pages by that other table, so a page added there needs an entry here too.
const std::array<Illustration, 4> kIllustrations{{
    {"link",
     {{{90, 124}, "事件", kOnDark},
      {{298, 306}, "线索", kOnLight},
      {{200, 436}, "点事件", kNote},
      {{92, 45}, "未录入", theme::kBadge},
      {{532, 45}, "已录入", theme::kBadge},
      {{530, 124}, "事件", kOnDark},
      {{728, 306}, "线索", kOnLight},
      {{640, 436}, "再点线索", kNote},
      {{970, 124}, "事件", kOnDark},
      {{1178, 306}, "线索", kOnLight},
      {{1080, 436}, "点连线，可以删除", kNote}}},
    {"memory",
     {{{164, 63}, "浅层记忆", kOnDark},
      {{220, 244}, "写下来的事", kOnDark},
      {{448, 322}, "线索", kOnLight},
      {{640, 266}, "切换", kNote},
      {{890, 63}, "深层记忆", kOnDark},
      {{908, 164}, "更 新", theme::kBadge},
      {{940, 244}, "想起来的事", kOnDark},
      {{1168, 322}, "线索", kOnLight},
      {{640, 436}, "点左上角的记忆，再点切换", kNote}}},
    {"ask",
     {{{140, 124}, "对话", kOnDark},
      {{108, 306}, "手枪", kOnLight},
      {{298, 306}, "余弹数", kOnLight},
      {{200, 436}, "先连上线索", kNote},
      {{558, 97}, "手枪", kOnDark},
      {{572, 169}, "余弹数", kOnDark},
      {{1121, 147}, "手枪", kOnLight},
      {{956, 323}, "询问这条线索", kOnLight},
      {{860, 436}, "点选一条，再发问", kNote}}},
    {"stone",
     {{{310, 436}, "触碰石头", kNote},
      {{780, 85}, "复位", kOnDark},
      {{1060, 85}, "把一切摆回原处", theme::kBody},
      {{780, 197}, "提示", kOnDark},
      {{1060, 197}, "看看下一步去哪", theme::kBody},
      {{780, 309}, "设置", kOnDark},
      {{1060, 309}, "调整音量和大小", theme::kBody},
      {{970, 436}, "右上角的三个按钮", kNote}},
     Vec2{310, 200}},
}};

// Moves the origin to the centre and turns y upward: {90, 124} becomes {90 - 640, 200 - 124} =
// {-550, 76}.
Spot OnPicture(Vec2 at, Vec2 size) { return At({at.x - kPictureSize.x / 2, kPictureSize.y / 2 - at.y}, size); }

}  // namespace

Node& BuildGuidePage(Node& parent, int index) {
  const script::GuidePage& words = script::kGuidePages.at(index);
  // Both lookups are checked and come before the first node, so an index out of range throws
  // without leaving half a page behind.
  const Illustration& illustration = kIllustrations.at(index);

  Node& page = AddBox(parent, std::string("Page-") + illustration.picture, Whole());
  AddText(page, "Title", At(anchor::kTopLeft, {64, -28}, {900, 64}), theme::kHeading, words.title, anchor::kLeft);
  Node& picture = AddPicture(page, "Picture", At(anchor::kTop, {0, -148}, kPictureSize),
                             std::string("Pictures/guide/") + illustration.picture)
                      .node();
  // Added before the captions, so that they lie over the stone.
  if (illustration.stone_at)
    AddPicture(picture, "Stone", OnPicture(*illustration.stone_at, {270, 270}), "Pictures/stone");
  for (const auto& [at, text, style] : illustration.captions) {
    AddText(picture, "Caption", OnPicture(at, {400, 44}), style, text);
  }
  // The picture ends 148 + 400 = 548 below the page's top and its lowest notes at 148 + 436 + 22 =
  // 606, so the text starts clear of them at 630.
  AddText(page, "Text", Whole({64, 630, 64, 40}), theme::kDocument, words.text);
  return page;
}

}  // namespace dravok
