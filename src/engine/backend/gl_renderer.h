#pragma once

#include <memory>
#include <optional>

#include "engine/backend/gl_objects.h"
#include "engine/render/draw_list.h"

namespace dravok {

// Draws a draw list with OpenGL ES 3 into the current context's window.
class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();

  static std::unique_ptr<Texture> MakeTexture(int width, int height);

  void Draw(const DrawList& list);
  // The picture just drawn; ask before it is presented.
  Bitmap ReadPixels(int width, int height) const;

 private:
  void DrawBatches(const Pass& pass, Vec4 view);
  void BeginLayer(const Effect& effect);
  void ShowLayer(const Effect& effect, Vec4 view);

  GlProgram quad_{"quad"};
  std::optional<GlProgram> effect_;  // Built when first needed, to keep it out of the launch.
  std::optional<GlTexture> layer_;
  GLuint buffers_[2] = {};
};

}  // namespace dravok
