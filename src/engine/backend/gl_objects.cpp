/*
 * Wraps the textures and shader programs of OpenGL ES in objects that own their GL names and
 * delete them with themselves. A texture gets its storage once; pixels are then written into parts
 * of it, or it is drawn into through a framebuffer. A program reads both its shaders from the
 * assets and throws when one is missing or does not build. The uniform setters write to whichever
 * program is in use, so `Use` has to come before `Set`.
 */
#include "engine/backend/gl_objects.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/resources.h"

namespace dravok {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& path) {
  const auto source = resources::Read(path);
  if (!source) throw std::runtime_error("the assets lack " + path);
  const GLuint shader = glCreateShader(stage);
  const char* text = source->c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on while it is attached.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  // GL cuts the log to fit and ends it with a null. Line breaks become spaces to keep the error on
  // one line.
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  std::ranges::replace(log, '\n', ' ');
  throw std::runtime_error("cannot compile " + path + ": " + log);
}

}  // namespace

GlTexture::GlTexture(int width, int height) : size_(width, height) {
  glGenTextures(1, &name_);
  BindAsSource();
  // This storage cannot change its size afterwards, so a larger picture needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  // GL ignores the name 0, which is what a texture that was never drawn into still has here.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &name_);
}

void GlTexture::Write(int x, int y, const Bitmap& bitmap) {
  BindAsSource();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void GlTexture::BindAsSource() const { glBindTexture(GL_TEXTURE_2D, name_); }

void GlTexture::BindAsTarget() {
  if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
  // It stays bound for later drawing until the caller binds another, and the viewport is the
  // caller's to set.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

GlProgram::GlProgram(const std::string& name) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, "shaders/" + name + ".vert");
  Attach(name_, GL_FRAGMENT_SHADER, "shaders/" + name + ".frag");
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("cannot link the shaders \"" + name + "\"");
  // It holds megabytes, and comes back by itself for the next program.
  glReleaseShaderCompiler();
}

GlProgram::~GlProgram() { glDeleteProgram(name_); }

void GlProgram::Use() const { glUseProgram(name_); }

void GlProgram::Set(const char* uniform, float value) const {
  // A name that the linked program does not use gives the location -1, which GL ignores.
  glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
  glUniform2f(glGetUniformLocation(name_, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
  glUniform4f(glGetUniformLocation(name_, uniform), value.x, value.y, value.z, value.w);
}

}  // namespace dravok
