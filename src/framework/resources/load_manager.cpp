/*
 * Changes scenes in a sequence on the current host, with a wait after each step so that the next
 * one starts in a later frame.
 */
#include "framework/resources/load_manager.h"

#include "engine/app/scenes.h"
#include "framework/core/host.h"

namespace dravok {
namespace {

// The parameters are values because the sequence outlives the call that starts it.
Sequence Travel(std::string scene, std::function<Sequence()> loadCoro, Action action) {
  co_await Seconds{0.5f};
  scenes::Load("Load");
  co_await NextFrame{};
  scenes::Load(scene);
  co_await NextFrame{};
  Host::Current()->FreshUICam();
  if (loadCoro) {
    Sequence loading = loadCoro();
    co_await loading;
  }
  co_await Seconds{0.1f};
  if (action) action();
}

}  // namespace

void LoadManager::LoadScene(std::string scene, std::function<Sequence()> loadCoro, Action action) {
  Host::Current()->StartSequence(Travel(std::move(scene), std::move(loadCoro), std::move(action)));
}

}  // namespace dravok
