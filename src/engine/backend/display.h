#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace dravok {

// Rows from the top, four bytes a pixel: red, green, blue, alpha.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  void WritePng(const std::filesystem::path& file) const;
};

// A window, or an off-screen surface, of the screen's size, with the renderer that draws the running engine's scene
// into it. Opening one throws an error that says in one line what the machine lacks.
class Display {
 public:
  enum class Kind { kWindow, kOffscreen };

  explicit Display(Kind kind);
  ~Display();

  void Draw();
  // Draws the scene and reads it back.
  Picture Capture();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dravok
