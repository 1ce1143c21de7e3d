/*
 * Sets the frame rate target and makes the lasting audio object; if that cannot be allocated, the
 * scene starts without it.
 */
#include "shell/host/start_up.h"

#include "engine/app/engine.h"
#include "framework/resources/resource_manager.h"

namespace dravok {

void SetGameFrameRate() { Engine::Current().target_frame_rate = 120; }

void CreateAudioObject() {
  if (const Handle<Node> audio = ResourceManager::AllocObjectSync("System/AudioManager")) {
    audio->SurviveSceneChanges();
  }
}

}  // namespace dravok
