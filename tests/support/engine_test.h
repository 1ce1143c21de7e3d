#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/scenes.h"
#include "engine/core/log.h"

namespace dravok {

// A folder that is removed with its contents.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A running engine on an empty scene and a fresh data folder, stepped at 60 frames a second. The log is kept, and is
// printed when the test fails. A fault that the test did not expect fails it.
class EngineTest : public testing::Test {
 protected:
  // `data_folder` of the options is ignored.
  explicit EngineTest(EngineOptions options = {});
  ~EngineTest() override;

  Node& Root() { return scenes::Root(); }
  const std::filesystem::path& DataFolder() const { return data_.Path(); }
  // Ends the engine and starts another on the same data folder.
  void RestartEngine();

  void Step(int frames = 1);
  void Wait(float seconds);
  // By the real pointer events, at canvas points.
  void Tap(Vec2 point);
  void Tap(const Node& node) { Tap(node.WorldRect().Center()); }
  void Drag(Vec2 from, Vec2 to);
  // A frame at each point of `path`.
  void DragAlong(const std::vector<Vec2>& path);

  bool Logged(std::string_view fragment) const;

  int expected_faults_ = 0;
  std::vector<std::string> log_;

 private:
  TemporaryFolder data_;
  EngineOptions options_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace dravok
