/*
 * Draws the title page: photos pinned to a wall, a thread from each pin to the stone in the
 * middle, and the lettering beside them. The halo, rings, threads, stone and empty box all take
 * their place from kStoneAt, so they move together. The stone and the hidden empty box are handed
 * to InitGameBase, and the caller gets a canvas group that covers the wall alone.
 */
#include "scenes/menu/start_screen.h"

#include <cmath>

#include "scenes/kit/kit.h"
#include "shell/menu/dravok_item.h"
#include "shell/menu/init_game_base.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kStoneAt{390, 10};

// What the case turns on, pinned around the stone.
struct Photo {
  const char* picture;
  const char* caption;
  // From the wall's centre. The photo hangs from this point and the thread starts at it.
  Vec2 pin;
  // In degrees, counterclockwise.
  float tilt;
};
constexpr Photo kPhotos[] = {
    {"elevator", "电梯", {-10, 470}, 6},
    {"lighthouse", "灯塔", {790, 440}, -7},
    {"clock", "钟", {-60, -150}, -5},
    {"tank", "水箱", {800, -130}, 5},
};

void AddThread(Node& wall, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  Node& thread = AddShape(wall, "Thread", At(from, {Length(way), 4}), theme::kThread, 2).SetSoftness(1).node();
  // The spot centred the bar on `from`. With the pivot moved to its left end, the position is set
  // again, so that this end sits on the pin and the bar turns about it. From the clock, `way` is
  // (450, 160): a bar about 478 long, turned by about 19.6 degrees.
  thread.SetPivot(anchor::kLeft).SetLocalPosition(from).SetRotation(std::atan2(way.y, way.x) * kDegreesPerRadian);
}

void AddPhoto(Node& wall, const Photo& photo) {
  // A box without size at the pin carries the tilt, so the shadow and the paper swing about the
  // pin and not about their own centre.
  Node& pinned = AddBox(wall, "Photo", At(photo.pin, {0, 0})).SetRotation(photo.tilt);
  // The paper's top edge lies 16 above the pin, which so goes through the paper.
  const Spot print = At(anchor::kTop, {0, 16}, {224, 254});
  AddShadow(pinned, print);
  Node& paper = AddShape(pinned, "Paper", print, Lerp(theme::kPaper, theme::kInk, 0.16f), 3).SetSoftness(1).node();
  AddPicture(paper, "Picture", At(anchor::kTop, {0, -30}, {200, 170}),
             std::string("Pictures/menu/photo_") + photo.picture);
  AddText(paper, "Caption", At(anchor::kBottom, {0, 4}, {200, 48}), theme::kDocument.Sized(28).In(theme::kInk),
          photo.caption);
}

void AddPin(Node& wall, Vec2 at) {
  AddShape(wall, "Pin", At(at, {22, 22}), theme::kThread, 11).SetBorder(3, theme::kDriedBlood);
}

void AddTitle(Node& parent) {
  constexpr float kLeft = 116;
  AddText(parent, "Genre", At(anchor::kTopLeft, {kLeft + 6, -196}, {640, 40}), theme::kCaption.In(theme::kAccent),
          "八 个 章 节　·　两 层 记 忆　·　十 种 结 局", anchor::kLeft);
  AddText(parent, "Title", At(anchor::kTopLeft, {kLeft, -220}, {760, 250}), theme::kDisplay.Sized(176), "Dravok",
          anchor::kLeft)
      .SetWrap(false);
  AddShape(parent, "Rule", At(anchor::kTopLeft, {kLeft + 6, -474}, {96, 5}), theme::kThread);
  AddText(parent, "Motto", At(anchor::kTopLeft, {kLeft + 6, -500}, {640, 60}), theme::kDocument.In(theme::kDim),
          "把线索连起来，直到想起一切。", anchor::kLeft);
}

DravokItem& AddStone(Node& wall) {
  Image& picture = AddPicture(wall, "Stone", At(kStoneAt, {620, 620}), "Pictures/stone");
  auto& stone = picture.node().Add<DravokItem>();
  stone.image = picture;
  return stone;
}

}  // namespace

CanvasGroup& BuildStartScreen(Node& parent, InitGameBase& start_up) {
  AddPicture(parent, "Halo", At(kStoneAt, {1500, 1500}), "Pictures/menu/halo");

  Node& wall = AddBox(parent, "Wall", Whole());
  AddPicture(wall, "Rings", At(kStoneAt, {800, 800}), "Pictures/menu/rings");
  for (const Photo& photo : kPhotos) AddPhoto(wall, photo);
  // A second pass, so that no photo covers a thread or a pin. The stone comes later still and
  // hides the threads' ends.
  for (const Photo& photo : kPhotos) {
    AddThread(wall, photo.pin, kStoneAt);
    AddPin(wall, photo.pin);
  }
  start_up.DravokObj = AddStone(wall);
  start_up.NoBoxObj = AddPicture(parent, "EmptyBox", At(kStoneAt - Vec2(0, 110), {600, 600}), "Pictures/menu/empty_box")
                          .node()
                          .SetActive(false);

  AddTitle(parent);
  return wall.Add<CanvasGroup>();
}

}  // namespace dravok
