#pragma once

#include "framework/core/host.h"
#include "framework/core/singleton.h"
#include "support/engine_test.h"

namespace dravok {

// A running engine with fresh singletons, and a host as the game scene has one.
class FrameworkTest : public EngineTest {
 protected:
  explicit FrameworkTest(EngineOptions options = {}) : EngineTest(std::move(options)) {
    ResetSingletons();
    NewHost();
  }

  // As when the player returns to the menu and enters play again.
  void NewHost() {
    if (host_) host_->node().Destroy();
    Step();
    host_ = Root().AddChild("Host").Stretch().Add<PlainHost>();
    host_->node().SurviveSceneChanges();
    Step();
  }

  template <class ManagerClass>
  void SetUpManager() {
    const RunningSequence step = host_->StartSequence(ManagerClass::Instance()->Init(host_));
    EXPECT_TRUE(step) << "a set-up step takes a frame";
    while (step) Step();
  }

  Handle<Host> host_;

 private:
  class PlainHost : public Host {
    void Created() override { BecomeCurrent(); }
  };
};

}  // namespace dravok
