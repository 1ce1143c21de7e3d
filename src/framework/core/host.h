#pragma once

#include <string>

#include "engine/core/component.h"

namespace dravok {

// How the pools are filled in advance.
enum class InitPoolEnum { Off, OnByPoolObj, OnByScript };

// What the framework needs of the game scene's host.
class Host : public Component {
 public:
  // Empty outside the game scene.
  static Handle<Host> Current() { return current_; }

  // Resources come from asset bundles.
  bool LoadAb = false;
  InitPoolEnum InitPoolMode = InitPoolEnum::Off;
  std::string userid;

  virtual bool OnGameStore() const { return false; }
  virtual void FreshUICam() {}

 protected:
  void BecomeCurrent() { current_ = this; }

 private:
  static inline Handle<Host> current_;
};

}  // namespace dravok
