/*
 * Makes one plug with its cable half a second after the start, then lets the pointer carry it.
 * Each tick records presses and releases first, then looks for a plug under the held pointer, and
 * `MoveCube` places and turns the one in `TriggerObj`.
 */
#include "board/plug/sock_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/time/timed_work.h"
#include "framework/pools/pool_manager.h"
#include "framework/widgets/bezier_curve_point_renderer.h"

namespace dravok {

void SockNode::Init(Handle<BezierCurvePointRenderer> cable) {
  cable->Init(Point1, Point2, Point3);
  bezier = cable;
}

void SockManager::Created() {
  SingleMono::Created();
  CallAfter(this, 0.5f, [this] { TTT(); });
}

void SockManager::CreatSockNode() {
  GameObjectPool& pool = PoolManager::Instance()->SockNodePool;
  const Handle<Node> plug = pool.Spawn("Item/SockNode"), cable = pool.Spawn("Item/SockLine");
  plug->SetParent(Sockets);
  cable->SetParent(SocketLines);
  plug->Get<SockNode>()->Init(cable->Get<BezierCurvePointRenderer>());
}

void SockManager::Tick() {
  if (input::PointerWentDown()) isMouseDown = true;
  if (input::PointerWentUp()) {
    TriggerObj = nullptr;
    isMouseDown = false;
  }
  if (!isMouseDown) return;
  // Picked again on every tick of a press, so a pointer pressed elsewhere catches a plug when it
  // slides onto it. A miss keeps the plug already held.
  if (const Handle<Node> hit = Pick(input::PointerPosition()); hit && hit->tag == kPlugTag) {
    TriggerObj = hit;
    LogInfo("OK");
  }
  MoveCube();
}

void SockManager::MoveCube() {
  if (!TriggerObj) return;
  lastMousePosition = Vec3(input::PointerPosition(), 0);
  const Vec2 way(target->WorldPosition() - lastMousePosition);
  // The angle between straight up and the target, 0 to 180. With the target directly to the right
  // it is 90, and the rotation becomes -90 + 180 = 90, which turns the lower side to the right.
  const float from_up = std::atan2(std::abs(way.x), way.y) * kDegreesPerRadian;
  TriggerObj->SetWorldPosition(lastMousePosition).SetRotation((way.x > 0 ? -from_up : from_up) + 180);
}

}  // namespace dravok
