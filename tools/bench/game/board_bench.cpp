#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/game/measured_game.h"
#include "board/lines/line_unit_manager.h"
#include "board/registry/unit_item_manager.h"
#include "board/units/clue_item.h"
#include "board/units/label_item.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"

namespace dravok::bench {
namespace {

// Cards and labels in equal numbers, each card linked with a label, and all of them on the screen. Answers with the
// last label.
Handle<ItemUnit> FillBoard(int units) {
  const Handle<UnitItemManager> board = UnitItemManager::Instance();
  board->DestroyAllItem();
  // Those of the late chapters, which set off no event in the first.
  auto card_row = board->clueitemcfgs.lower_bound(300);
  auto label_row = board->labelItemCfgs.lower_bound(300);
  const int pairs = units / 2;
  const int side = static_cast<int>(std::ceil(std::sqrt(pairs)));
  Handle<ItemUnit> label;
  for (int pair = 0; pair < pairs; ++pair) {
    const Vec3 at(-700.5f + 1400.f * (pair % side) / side, -250 + 650.f * (pair / side) / side, 0);
    const Handle<ItemUnit> card = board->CreatClueItem(std::next(card_row, pair % 30)->first, at);
    label = board->CreatLabelItem(std::next(label_row, pair % 30)->first, at + Vec3(150, -110, 0));
    LineUnitManager::Instance()->CreatLineUnit(card, label);
  }
  return label;
}

// One frame of the real board while a linked label is dragged in circles.
void BoardFrame(benchmark::State& state) {
  MeasuredGame game;
  game.Play("press 开始游戏 新游戏 确定\nread-until card:1\npress card:1\nread-on");
  const Handle<ItemUnit> dragged = FillBoard(static_cast<int>(state.range(0)));
  game.hand.Wait(10);

  const Vec2 start = screen::ToPixel(dragged->node().WorldRect().Center());
  float angle = 0;
  const auto drag_on = [&] {
    angle += 0.1f;
    input::QueueMove(start + Vec2(std::sin(angle), 1 - std::cos(angle)) * 100.f);
    return game.Frame(1 / 60.f);
  };
  input::QueuePress(start);
  for (int frame = 0; frame < 60; ++frame) drag_on();
  const Vec2 before = dragged->node().AnchoredPosition();
  drag_on();
  if (dragged->node().AnchoredPosition() == before) return state.SkipWithError("the label is not being dragged");

  int draw_calls = 0;
  for (auto _ : state) draw_calls = std::max(draw_calls, drag_on());
  state.counters["draw_calls"] = draw_calls;
  state.counters["lines"] = static_cast<double>(LineUnitManager::Instance()->lines.size());
}
BENCHMARK(BoardFrame)->Arg(60)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravok::bench
