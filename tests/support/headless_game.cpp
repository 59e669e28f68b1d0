/*
 * Drives the game one pass at a time on a clock that moves only when RunPass advances it.
 * StartHeadlessGame must come first and EndHeadlessGame last; RandomKeys flips entries in SDL's
 * key-state array for the passes to read.
 */
#include "tests/support/headless_game.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "engine/sprite_engine.h"
#include "game/frame_wait.h"
#include "game/game_loop.h"
#include "game/init_game.h"
#include "platform/tick_count.h"

namespace {

// Each pass takes 10 ms of the fixed clocks: the shuffles see the tick count move on.
constexpr uint32_t PassMilliseconds = 10;
uint32_t Now = 0;

}  // namespace

void StartHeadlessGame() {
  Now = 0;
  // Both clocks are replaced before InitGame, so start-up already reads 0.
  SetTickSource([] { return Now; });
  SetFrameClock([] { return Now; });
  InitGame();
}

void RunPass() {
  MainLoopPass();
  FrameWaitTime();
  // Time moves on only after the wait, so a whole pass sees one time: the third runs at 20 ms.
  Now += PassMilliseconds;
}

void EndHeadlessGame() {
  if (Engine) Engine->Shutdown();
  BackBuffer.reset();
  Screen = nullptr;
  SetTickSource({});
  SetFrameClock({});
  while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
  SDL_Quit();
}

RandomKeys::RandomKeys(uint32_t Seed)
    : Generator(Seed),
      Keys{
          {SDLK_SPACE, 100, 5}, {SDLK_UP, 1, 1000}, {SDLK_LEFT, 300, 600}, {SDLK_RIGHT, 300, 600}} {
}

void RandomKeys::Press() {
  Uint8* State = SDL_GetKeyState(nullptr);
  for (Key& K : Keys) {
    // A drawn count of 3 holds the key's state for three calls; the fourth flips it.
    if (K.PassesLeft > 0) {
      --K.PassesLeft;
      continue;
    }
    K.Down = !K.Down;
    State[K.Code] = K.Down ? 1 : 0;
    K.PassesLeft =
        std::uniform_int_distribution<int>(1, K.Down ? K.LongestDown : K.LongestUp)(Generator);
  }
}
