#include "framework/camera/camera_control.h"

#include "engine/app/screen.h"
#include "framework/messages/msg_manager.h"

namespace dravok {

void CameraControl::Created() {
  SingleMono::Created();
  screen::SetBackground(colors.at(0));
}

void CameraControl::Started() {
  MsgManager::Instance()->AddStandingObserver(MSGInfo::FINSHLINE, {this, &CameraControl::FinshState});
  MsgManager::Instance()->AddStandingObserver(MSGInfo::NEWLINE, {this, &CameraControl::NormalState});
}

void CameraControl::DoColor(int index, float time) {
  // A slow tint would otherwise outlast a quick one that was asked for later, and leave the wrong colour.
  tint_.Kill();
  tint_ = tween::Start(this, time, [to = colors.at(index)]() -> tween::Apply {
    return [to, from = screen::Background()](float t) { screen::SetBackground(Lerp(from, to, t)); };
  });
}

}  // namespace dravok
