// Preloaded into a program, prints a line for each picture that it has shown. The game and the yardstick are so timed
// in the same way, and neither has code for it.

#include <dlfcn.h>

#include <cstdio>

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  std::puts("picture");
  std::fflush(stdout);
}
