/*
 * Uploads a draw list's vertices and indices, then draws its passes in order onto the screen. A
 * pass with an effect goes into a layer texture first, which the effect's program then draws onto
 * the screen. The constructor binds the buffers and sets the attributes and blending once, and
 * `Draw` relies on that state staying as it was.
 */
#include "engine/backend/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>

namespace dravok {
namespace {

// With a buffer bound, GL takes the pointer argument as an offset into that buffer.
const void* AtByte(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so 255 reaches the shader as 1, while floats pass unchanged.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), AtByte(offset));
}

template <typename T>
void Upload(GLenum target, const std::vector<T>& values) {
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

void SetViewport(Vec2 size) { glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y)); }

// The area holds two corners: (10, 20, 110, 70) is 100 wide and 50 high.
Vec2 SizeOf(Vec4 area) { return {area.z - area.x, area.w - area.y}; }

}  // namespace

GlRenderer::GlRenderer() {
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  DeclareAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 4, GL_FLOAT, offsetof(Vertex, from_centre));
  DeclareAttribute(2, 3, GL_FLOAT, offsetof(Vertex, radius));
  DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, border_color));
  glEnable(GL_BLEND);
  // The source is added in full, so colours must already be multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlRenderer::~GlRenderer() { glDeleteBuffers(2, buffers_); }

std::unique_ptr<Texture> GlRenderer::MakeTexture(int width, int height) {
  return std::make_unique<GlTexture>(width, height);
}

void GlRenderer::Draw(const DrawList& list) {
  Upload(GL_ARRAY_BUFFER, list.vertices());
  Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices());

  const Vec2 screen = list.screen_size();
  // A view is a centre and a scale. For 800 by 600 it is (400, 300, 0.0025, -0.0033): (800 - 400)
  // * 0.0025 is 1, the right edge, and the negative scale puts y = 0 at the top.
  const Vec4 screen_view(screen / 2.f, 2 / screen.x, -2 / screen.y);
  const Pixel background = list.background();
  SetViewport(screen);
  glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  for (const Pass& pass : list.passes()) {
    if (!pass.effect) {
      DrawBatches(pass, screen_view);
      continue;
    }
    const Vec2 size = SizeOf(pass.effect->layer);
    BeginLayer(*pass.effect);
    // The vertical scale is positive here, unlike the screen's, so the layer's top edge lands in
    // the texture's first row.
    DrawBatches(pass, Vec4(Vec2(pass.effect->layer) + size / 2.f, 2.f / size));
    // The layer must stop being the target before it is read as a source, and `BeginLayer` has
    // left the viewport at the layer's size.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SetViewport(screen);
    ShowLayer(*pass.effect, screen_view);
  }
}

Bitmap GlRenderer::ReadPixels(int width, int height) const {
  Bitmap picture(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL counts rows from the bottom.
  for (int y = 0; y < height / 2; ++y) {
    // With an odd height the middle row stays: of 5 rows, 0 and 4 are swapped, then 1 and 3.
    std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width, &picture.at(0, height - 1 - y));
  }
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void GlRenderer::DrawBatches(const Pass& pass, Vec4 view) {
  quad_.Use();
  quad_.Set("view", view);
  for (const Batch& batch : pass.batches) {
    // The cast is unchecked, so each texture in the list has to come from `MakeTexture`.
    const auto& texture = static_cast<const GlTexture&>(*batch.texture);
    texture.BindAsSource();
    quad_.Set("texture_size", texture.size());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count), GL_UNSIGNED_INT,
                   AtByte(batch.first_index * sizeof(std::uint32_t)));
  }
}

void GlRenderer::BeginLayer(const Effect& effect) {
  const Vec2 size = SizeOf(effect.layer);
  const Vec2 held = layer_ ? layer_->size() : Vec2(0);
  if (size.x > held.x || size.y > held.y) {
    // Sides grow in steps of 128 and never shrink, so that few frames need a new texture. Holding
    // 256 by 128 and asked for 300 by 100, it becomes 384 by 128.
    const Vec2 grown = glm::max(held, glm::ceil(size / 128.f) * 128.f);
    layer_.emplace(static_cast<int>(grown.x), static_cast<int>(grown.y));
  }
  layer_->BindAsTarget();
  SetViewport(size);
  // The layer starts out transparent, without the remains of an earlier pass.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::ShowLayer(const Effect& effect, Vec4 view) {
  if (!effect_) effect_.emplace("effect");
  const GlProgram& program = *effect_;
  program.Use();
  program.Set("view", view);
  program.Set("shown", effect.shown);
  program.Set("layer", effect.layer);
  program.Set("graphic", effect.graphic);
  program.Set("unit", effect.pixels_per_unit);
  program.Set("opacity", effect.opacity);
  program.Set("seconds", effect.seconds);
  program.Set("glow", effect.values.glow);
  program.Set("fade", effect.values.fade);
  program.Set("block_size", effect.values.block_size);
  program.Set("grey_tint", effect.values.grey_tint);
  program.Set("sway_speed", effect.values.sway_speed);
  program.Set("brightness", effect.values.brightness);
  program.Set("shine", effect.values.shine);
  program.Set("pinch", effect.values.pinch);
  program.Set("glitch", effect.values.glitch);
  // `BeginLayer` must have run, since it is what fills `layer_`.
  layer_->BindAsSource();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace dravok
