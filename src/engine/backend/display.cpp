/*
 * Opens a window with an OpenGL ES context and puts the scene on it only when the picture differs
 * from the last one. Draw first asks whether a redraw is due, then paints a list and compares it
 * with the list last shown. Invalidate takes over the window's size and forgets that list, so that
 * the same picture is drawn again. Capture goes past both tests and reads the pixels back.
 */
#include "engine/backend/display.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/app/screen.h"
#include "engine/backend/gl_renderer.h"
#include "engine/core/changes.h"
#include "engine/render/painter.h"
#include "engine/text/font_face.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end, or the leak checker could not tell its leaks from ours by name.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace dravok {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Keeps SDL's video running.
class Video {
 public:
  explicit Video(Display::Kind kind) {
    const bool offscreen = kind == Display::Kind::kOffscreen;
    if (offscreen) {
      // Set before the video starts, since the driver is chosen there. The override priority beats
      // a driver named in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint or environment is accepted, which also lets the
    // offscreen kind through.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      // The destructor does not run when the constructor throws, so SDL is shut down here.
      SDL_Quit();
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow(Display::Kind kind) {
  // These attributes count only for a window and context made after them, so they come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = kind == Display::Kind::kWindow ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
  const glm::ivec2 size(screen::PixelSize());
  SDL_Window* window = SDL_CreateWindow("Dravok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("there is no OpenGL ES 3");
  // Asks that a swap waits for the screen's refresh.
  SDL_GL_SetSwapInterval(1);
  return context;
}

}  // namespace

// The order of the members matters. Each is built on those above it, and they are destroyed from
// the bottom up: the painter and the renderer go while the context still exists, then the context,
// the window and SDL itself.
struct Display::Impl {
  explicit Impl(Kind kind)
      : video(kind),
        window(OpenWindow(kind), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  GlRenderer renderer;
  Painter painter{GlRenderer::MakeTexture};
  // Only compared: a change to something hidden asks for a redraw too, and need not get one.
  DrawList shown;
};

Display::Display(Kind kind) {
  FontFace::RequireInstalled();
  impl_ = std::make_unique<Impl>(kind);
  Invalidate();
}

Display::~Display() = default;

bool Display::Draw() {
  // TakeRedraw comes first, so the request is used up even when the list turns out to be the same.
  // The painter can ask for more frames without one.
  if (!changes::TakeRedraw() && !impl_->painter.WantsAnotherFrame()) return false;
  const DrawList& list = impl_->painter.PaintScene(Painter::Mode::kMoving);
  if (list == impl_->shown) return false;
  impl_->shown = list;
  impl_->renderer.Draw(list);
  SDL_GL_SwapWindow(impl_->window.get());
  return true;
}

void Display::Invalidate() {
  glm::ivec2 size;
  // The drawable size is in pixels, which on a dense screen are more than the points that the
  // window is measured in.
  SDL_GL_GetDrawableSize(impl_->window.get(), &size.x, &size.y);
  if (Vec2(size) != screen::PixelSize()) screen::SetPixelSize(Vec2(size));
  // With an empty list to compare with, the next Draw shows a scene that has not changed, as is
  // needed when the window's content was lost.
  impl_->shown = {};
  changes::NeedRedraw();
}

Bitmap Display::Capture() {
  // Painted afresh and not swapped to the window. The list in `shown` stays as it was, so Draw
  // still compares with what the window shows.
  impl_->renderer.Draw(impl_->painter.PaintScene(Painter::Mode::kStill));
  const glm::ivec2 size(screen::PixelSize());
  return impl_->renderer.ReadPixels(size.x, size.y);
}

float Display::PixelsPerPoint() const {
  int points = 0;
  SDL_GetWindowSize(impl_->window.get(), &points, nullptr);
  // 2560 pixels over 1280 points give 2, the factor that turns mouse positions into pixels. A
  // window without width gives 1 instead of a division by zero.
  return points > 0 ? screen::PixelSize().x / points : 1;
}

}  // namespace dravok
