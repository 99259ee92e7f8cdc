/* The baseline for the whole-process figures: an SDL2 window with a renderer that presents once, then
   again only when a key changes its colour, and sleeps in between. */
#include <SDL.h>

#include <glob.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  /* The renderer the game picks: SDL's software one, straight into the window, on a machine with no
     graphics card's render node. */
  glob_t nodes;
  if (glob("/dev/dri/renderD*", 0, NULL, &nodes) != 0) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  globfree(&nodes);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect usable = {0, 0, 1024, 744};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_Window* window = SDL_CreateWindow("minimal", usable.x, usable.y, usable.w, usable.h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
  if (!renderer) return 1;
  Uint8 shade = 0;
  int dirty = 1;
  SDL_Event event;
  for (;;) {
    if (dirty) {
      SDL_SetRenderDrawColor(renderer, 0, shade, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      dirty = 0;
    }
    if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN) {
      shade = (Uint8)(shade + 64);
      dirty = 1;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = 1;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
