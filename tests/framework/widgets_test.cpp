/*
 * Drives widgets with simulated pointer input and stepped time, and compares what they report or
 * show. In the button and grid tests, callbacks append short texts to one shared string, and Hold
 * plays a series of presses and returns that string, so order and number of events are checked
 * together. The other tests build their nodes directly and read points, label text or scales after
 * a known time.
 */
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "framework/debug/fps_gui.h"
#include "framework/framework_test.h"
#include "framework/widgets/base_grid_handler.h"
#include "framework/widgets/bezier_curve_point_renderer.h"
#include "framework/widgets/button_extension.h"
#include "framework/widgets/hover_growth.h"

namespace dravok {
namespace {

class WidgetTest : public FrameworkTest {
 protected:
  // The image comes with the widget to give the pointer something to hit. Widgets made later lie
  // over earlier ones, which the grid cell test relies on.
  template <class T>
  T& Touchable() {
    Node& node = Root().AddChild("Touchable");
    node.Add<Image>();
    return node.Add<T>();
  }
  void Listen(GestureButton& button) {
    button.onClick.Add(button, [this] { heard_ += "c"; });
    button.onDoubleClick.Add(button, [this] { heard_ += "d"; });
    button.onPress.Add(button, [this] { heard_ += "p"; });
  }
  // Holds the pointer down for each of the times, 0.2 s apart, and returns what fired.
  std::string Hold(std::vector<float> times) {
    for (const float seconds : times) {
      input::QueuePress(screen::ToPixel({0, 0}));
      Wait(seconds);
      input::QueueRelease(screen::ToPixel({0, 0}));
      Wait(0.2f);
    }
    // A single click may be reported late, since a second one could still turn it into a double
    // click. This pause lets it arrive before the string is taken.
    Wait(0.6f);
    // Taking the string also empties it, so each call starts afresh.
    return std::exchange(heard_, "");
  }

  std::string heard_;
};

TEST_F(WidgetTest, TellsClicksDoubleClicksAndLongPressesApart) {
  auto& button = Touchable<ButtonExtension>();
  Listen(button);
  EXPECT_EQ(Hold({0.1f}), "c");
  EXPECT_EQ(Hold({0.1f, 0.1f}), "d");
  // Presses of 0.6 s are too far apart to make a double click and too short to count as long
  // presses, so they stay two clicks.
  EXPECT_EQ(Hold({0.6f, 0.6f}), "cc");
  const std::string repeated = Hold({1.5f});
  // Compares with as many 'p' as were heard, so a click on release would fail here. An empty
  // string would pass, which the count below rules out.
  EXPECT_EQ(repeated, std::string(repeated.size(), 'p'));
  // At 60 frames a second, 30 calls are one per frame over half a second of the 1.5 s hold.
  EXPECT_NEAR(repeated.size(), 30, 1);
  button.responseOnceByPress = true;
  EXPECT_EQ(Hold({1.5f}), "p");
}

TEST_F(WidgetTest, ShortHoldsAddUpOnTheOtherButton) {
  Listen(Touchable<ButtonMySelf>());
  // This button carries the time held over to the next press: the first 0.6 s still give a click,
  // but 0.6 + 0.6 = 1.2 s count as a long press.
  EXPECT_EQ(Hold({0.6f, 0.6f}), "cp");
}

TEST_F(WidgetTest, AGridCellPassesATapToWhatLiesUnderIt) {
  Touchable<Button>().on_click.Add(Root(), [this] { heard_ += "under"; });
  auto& cell = Touchable<BaseGridHandler>();
  cell.AddTriggersListener(EventTriggerType::PointerDown, [this](const PointerEvent&) { heard_ += "down "; });
  cell.AddTriggersListener(EventTriggerType::PointerClick,
                           [](const PointerEvent& event) { BaseGridHandler::PassEvent(event, &TapHandler::Tapped); });
  EXPECT_EQ(Hold({0.1f}), "down under");
  cell.RemoveTriggersListener(EventTriggerType::PointerDown);
  EXPECT_EQ(Hold({0.1f}), "under");
  cell.Clear();
  // Without listeners the cell still catches the pointer, so the button below stays silent.
  EXPECT_EQ(Hold({0.1f}), "");
}

TEST_F(WidgetTest, ACurveFollowsItsPointsAndOutlivesThem) {
  const auto point = [&](Vec2 at) -> Node& { return Root().AddChild("Point").SetLocalPosition(at); };
  Node& line = Root().AddChild("Line");
  auto& curve = line.Add<BezierCurvePointRenderer>();
  curve.lineRenderer = line.Add<LineRenderer>();
  curve.vertexCount = 4;
  curve.Init(point({0, 0}), point({100, 200}), point({200, 0}));
  Step();
  ASSERT_EQ(curve.lineRenderer->Points().size(), 6u);
  // The middle of the curve: 0.25 * 0 + 0.5 * 100 + 0.25 * 200 = 100 across, and 0.5 * 200 = 100
  // up, as the ends are at height 0.
  EXPECT_EQ(curve.lineRenderer->Points()[2], Vec3(100, 100, 0));

  curve.vertexCount = 10;
  curve.positions[2]->SetLocalPosition(Vec2(300, 0));
  Step();
  // The number of points is not vertexCount plus a constant: 4 gave 6 points, 10 gives 11. The
  // last one is the end point either way.
  EXPECT_EQ(curve.lineRenderer->Points().size(), 11u);
  EXPECT_EQ(curve.lineRenderer->Points().back(), Vec3(300, 0, 0));
  // No samples between the ends: the start, then the end point.
  for (const int count : {0, -3}) {
    curve.vertexCount = count;
    Step();
    EXPECT_EQ(curve.lineRenderer->Points(), (std::vector<Vec3>{{0, 0, 0}, {300, 0, 0}})) << count;
  }
  // The curve must get through the next frames with one of its points gone; there is nothing
  // further to compare.
  curve.positions[0]->Destroy();
  Step(2);
}

TEST_F(WidgetTest, TheFrameRateShowsAfterAFullSecond) {
  const auto label =
      BuildNode(nullptr, "Rate", [](Node& node) { node.Add<FPSGUI>().label = node.Add<Text>(); }).Get<Text>();
  Wait(0.9f);
  // The label shows zero until a whole second has been counted, and 0.9 s is short of that.
  EXPECT_EQ(label->GetText(), "帧率（FPS） : 0.00");
  Wait(0.2f);
  EXPECT_EQ(label->GetText(), "帧率（FPS） : 60.00");
}

// A drag that goes from one piece to the next and back before either has finished growing leaves only the last grown.
TEST_F(WidgetTest, OnlyThePieceUnderADragStaysGrown) {
  struct Piece : Component {
    void OpenTriggerState() { GrowForHover(running, node(), true); }
    void CloseTriggerState() { GrowForHover(running, node(), false); }
    // One tween serves both directions, so that a new change of size can take over from the one
    // still running on the same piece.
    Tween running;
  };
  const Handle<Piece> one = Root().AddChild("One").Add<Piece>();
  const Handle<Piece> other = Root().AddChild("Other").Add<Piece>();
  const auto scales = [&] { return std::pair(one->node().Scale().x, other->node().Scale().x); };
  Handle<Piece> hovered;
  MoveHover(hovered, one);
  Wait(0.5f);
  EXPECT_EQ(scales(), std::pair(1.2f, 1.f));
  MoveHover(hovered, other);
  Wait(0.1f);
  MoveHover(hovered, one);
  Wait(0.5f);
  EXPECT_EQ(scales(), std::pair(1.2f, 1.f));
  // Null means that the drag is over no piece. The type is spelled out because it cannot be
  // deduced from nullptr.
  MoveHover<Piece>(hovered, nullptr);
  Wait(0.5f);
  EXPECT_EQ(scales(), std::pair(1.f, 1.f));
  // The piece itself still exists, so a false handle shows that MoveHover has cleared it.
  EXPECT_FALSE(hovered);
}

}  // namespace
}  // namespace dravok
