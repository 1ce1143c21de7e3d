#include "engine/backend/application.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/app/engine.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace dravok {
namespace {

using Time = std::chrono::steady_clock;

// After a stall the game goes on from where it was, not from where it would have been.
constexpr float kLongestFrame = 0.1f;
// Waking up is all that a still screen costs, so after a while it is stepped less often. Input ends the nap at once.
constexpr auto kStillAfter = std::chrono::milliseconds(500);
constexpr int kStillNapMilliseconds = 66;
constexpr int kBackgroundNapMilliseconds = 200;

}  // namespace

Application::Application(Engine& engine) : engine_(engine) {
#ifdef __GLIBC__
  // Left to itself, the allocator keeps the memory of every large picture that has been rasterised.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // The game has no text fields, and an input method would swallow its keys.
  SDL_StopTextInput();
  engine_.link_opener = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogError("cannot open " + url + ": " + SDL_GetError());
  };
}

std::filesystem::path Application::DefaultDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "Dravok"), SDL_free);
  if (!folder)
    throw std::runtime_error(std::string("there is no folder for the saves (try --data): ") + SDL_GetError());
  return folder.get();
}

void Application::Run() {
  Time::time_point last_frame = Time::now();
  Time::time_point next_frame = last_frame;
  Time::time_point last_drawn = last_frame;
  while (!engine_.QuitAsked()) {
    if (backgrounded_ || last_frame - last_drawn > kStillAfter) {
      SDL_WaitEventTimeout(nullptr, backgrounded_ ? kBackgroundNapMilliseconds : kStillNapMilliseconds);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) React(event);
    if (backgrounded_) continue;

    const Time::time_point now = Time::now();
    engine_.Step(std::min(std::chrono::duration<float>(now - last_frame).count(), kLongestFrame));
    last_frame = now;
    if (display_.Draw()) last_drawn = now;

    const auto period = std::chrono::microseconds(1'000'000 / std::max(engine_.target_frame_rate, 1));
    next_frame = std::max(next_frame + period, Time::now());
    std::this_thread::sleep_until(next_frame);
  }
  SetBackgrounded(true);
}

void Application::React(const SDL_Event& event) {
  const auto pixel = [this](int x, int y) { return Vec2(x, y) * display_.PixelsPerPoint(); };
  // The first finger arrives as the mouse.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input::QueuePress(pixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input::QueueRelease(pixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input::QueueMove(pixel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input::QueueWheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat) input::QueueKey(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackgrounded(event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          return SetBackgrounded(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          return SetBackgrounded(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return display_.Invalidate();
      }
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (!event.adevice.iscapture) audio::OnConfigurationChanged().Fire(true);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      engine_.Quit();
      break;
  }
}

void Application::SetBackgrounded(bool backgrounded) {
  if (backgrounded == backgrounded_) return;
  backgrounded_ = backgrounded;
  sound_.Suspend(backgrounded);
  engine_.SetPaused(backgrounded);
  if (!backgrounded) display_.Invalidate();
}

}  // namespace dravok
