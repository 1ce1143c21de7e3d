#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace dravok {

// A texture of OpenGL ES, which can also be drawn into. Like every object here it must not outlive its context.
class GlTexture final : public Texture {
 public:
  GlTexture(int width, int height);
  ~GlTexture() override;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void Write(int x, int y, const Bitmap& bitmap) override;
  void BindAsSource() const;
  void BindAsTarget();
  Vec2 size() const { return size_; }

 private:
  Vec2 size_;
  GLuint name_ = 0;
  GLuint framebuffer_ = 0;
};

// The pair of shaders "shaders/NAME.vert" and "shaders/NAME.frag" of the assets. Throws when they do not build.
class GlProgram {
 public:
  explicit GlProgram(const std::string& name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec4 value) const;

 private:
  GLuint name_;
};

}  // namespace dravok
