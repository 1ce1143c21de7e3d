#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "drive/hand.h"
#include "engine/app/engine.h"
#include "engine/render/painter.h"

namespace dravok::bench {

// The processor time that this thread has used. Unlike the wall clock, it leaves out other programs and a save's sync.
double CpuMilliseconds();

// The whole game on a fresh data folder, with a painter whose textures go nowhere: a frame does all that it does in a
// window, short of OpenGL.
class MeasuredGame {
 public:
  MeasuredGame();
  ~MeasuredGame();

  // Plays lines of a route; includes are named from tests/routes/. Throws when one fails.
  void Play(const std::string& route);
  // Steps the engine and paints if anything changed. Answers with the draw calls.
  int Frame(float seconds);
  // Waits for the pictures that are being rasterised, which a game this fast leaves behind.
  void FinishPictures() { painter_.PaintScene(Painter::Mode::kStill); }

  drive::Hand hand;

 private:
  std::filesystem::path data_folder_;
  std::optional<Engine> engine_;
  Painter painter_;
};

}  // namespace dravok::bench
