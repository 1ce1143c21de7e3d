#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "framework/core/host.h"
#include "shell/state/platform.h"

namespace dravok {

class GameStart;

// The game scene's host. The first one survives each reload of the scene: it initialises the managers once, holds the
// chapter in play, runs the story's sequences and saves when the application is paused. It goes when the player returns
// to the menu.
class GameBase : public Host {
 public:
  // Empty outside the game scene.
  static Handle<GameBase> Instance() { return instance_; }

  // Ends the host and the sound, and loads the menu scene. The caller saves first.
  static void LeaveToMenu();

  dravok::Platform Platform = dravok::Platform::None;
  // Without an entry the host starts the managers and no story.
  Handle<GameStart> gameStart;
  bool SavesOnPause = true;

  Handle<Node> UICamera;
  int Chapter = 0;
  bool LoadPart2 = false;  // The letter mode is set up.
  int Part = 0;            // The chapter in play, 1 to 8.

  void InitPart2Data();
  bool OnGameStore() const override { return Platform == dravok::Platform::GameStore; }
  void FreshUICam() override;
  // Runs `ac` in the next frame.
  void BackMainThread(Action ac);
  Sequence LoadSave();

  static int MakeUid();
  static std::string GetCountry();
  static bool IsChina() { return true; }
  static void ShaderRecover(Handle<Node> object);
  static void ShaderRecoverUI(Handle<Node> /*object*/) {}

  void LoadCloud() {}
  void InitGameData() {}
  void LocalSave();
  void SaveCloud(std::function<void(bool)> /*action*/) {}
  void QuitGame();

 private:
  void Created() override;
  void Tick() override;
  void Paused(bool paused) override;

  Sequence Init();
  Sequence IEBackMainThread(Action ac);

  static inline Handle<GameBase> instance_;
};

}  // namespace dravok
