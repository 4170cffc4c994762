// Preloaded into a program, this says when its first frame is complete, and ends it there.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

void SDL_GL_SwapWindow(SDL_Window*) {
    glFinish();
    constexpr char kNews[] = "first frame\n";
    _exit(write(STDOUT_FILENO, kNews, sizeof kNews - 1) < 0);
}
