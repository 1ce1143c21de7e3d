#pragma once

#include "engine/core/node.h"
#include "framework/core/single_mono.h"

namespace dravok {

class BezierCurvePointRenderer;

// A plug, with the three control points of its cable.
class SockNode : public Component {
 public:
  Handle<Node> Point1;
  Handle<Node> Point2;
  Handle<Node> Point3;
  Handle<BezierCurvePointRenderer> bezier;

  void Init(Handle<BezierCurvePointRenderer> cable);
};

// The prototype of a plug-and-cable puzzle: it makes a plug, which follows the pointer while that is held on it and
// keeps its lower side turned to the target.
class SockManager : public SingleMono<SockManager> {
 public:
  static constexpr const char* kPlugTag = "sock";

  bool isMouseDown = false;
  Vec3 lastMousePosition{0, 0, 0};
  // The held plug.
  Handle<Node> TriggerObj;
  Handle<Node> target;
  // The parents of the plugs and of the cables.
  Handle<Node> Sockets;
  Handle<Node> SocketLines;

  void TTT() { CreatSockNode(); }
  void CreatSockNode();
  void MoveCube();

 private:
  void Created() override;
  void Tick() override;
};

}  // namespace dravok
