#include "board/plug/sock_manager.h"
#include "engine/app/resources.h"
#include "engine/time/tween.h"
#include "engine/widgets/line_renderer.h"
#include "framework/widgets/bezier_curve_point_renderer.h"
#include "scenes/spare/spare_kit.h"
#include "scenes/spare/spare_screens.h"
#include "story/script/spare_screens.h"

namespace dravok {
namespace {

using namespace kit;

constexpr Vec2 kCableEnd{-720, -330};

// Says whether the plug lies at the socket.
class SocketLamp : public Component {
  void Tick() override {
    const SockManager& manager = *SockManager::Instance();
    if (!manager.TriggerObj) return;
    const bool near = Length(manager.lastMousePosition - manager.target->WorldPosition()) < 170;
    node().Get<Text>()->SetText(near ? "已接通" : "未接通").SetColor(near ? theme::kFound : theme::kDim);
  }
};

// Lifts the plug a little while it is held.
class Grip : public Component, public PressHandler {
  void Pressed(const PointerEvent&) override { tween::Scale(node(), 1.1f, 0.1f); }
  void Released(const PointerEvent&) override { tween::Scale(node(), 1.f, 0.1f); }
};

// Only the plug moves; the far end of its cable stays on the template's own node.
void BuildPlug(Node& node) {
  auto& sock = node.Add<SockNode>();
  sock.Point3 = AddShape(node, "Outlet", At(kCableEnd, {56, 56}), theme::kEdge, 28).SetBorder(3, theme::kDim).node();
  Image& picture = AddPicture(node, "Plug", At({-300, 60}, {110, 170}), "Pictures/spare/plug");
  picture.catches_pointer = true;
  Node& plug = picture.node().SetRotation(90);
  plug.tag = SockManager::kPlugTag;
  plug.Add<Grip>();
  sock.Point1 = AddBox(plug, "Tail", At({0, 80}, {0, 0}));
  sock.Point2 = AddBox(plug, "Bend", At({0, 420}, {0, 0}));
}

void BuildCable(Node& node) {
  LineRenderer& line = node.Add<LineRenderer>().SetWidth(10);
  line.SetColor(theme::kThread);
  node.Add<BezierCurvePointRenderer>().lineRenderer = line;
}

}  // namespace

void BuildPlugScene(Node& root) {
  AddTitledBackdrop(root, script::kPlug.title, script::kPlug.help);
  auto& manager = AddBox(root, "Plugs", Whole()).Add<SockManager>();
  manager.target = AddPicture(manager.node(), "Socket", At({520, 60}, {220, 220}), "Pictures/spare/socket").node();
  manager.SocketLines = AddBox(manager.node(), "Cables", Whole());
  manager.Sockets = AddBox(manager.node(), "Sockets", Whole());
  AddText(*manager.target, "Lamp", At({0, 150}, {220, 48}), theme::kStrong.In(theme::kDim), "未接通")
      .node()
      .Add<SocketLamp>();
}

void RegisterPlugTemplates() {
  resources::RegisterTemplate("Item/SockNode", BuildPlug);
  resources::RegisterTemplate("Item/SockLine", BuildCable);
}

}  // namespace dravok
