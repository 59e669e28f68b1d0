// Any bytes as a sprite-bank file, loaded into a sprite. Refusing the file with a BankError is
// fine; a crash, a leak, a sanitizer report or any other exception is a find.

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/sprite.h"
#include "engine/sprite_bank.h"
#include "engine/sprite_engine.h"
#include "engine/window.h"
#include "fuzz/memory_file.h"

namespace {

TMemoryFile BankFile("fuzz.abk");

[[noreturn]] void Stop(const char* What, const char* Why) {
  std::fprintf(stderr, "bank_loader_fuzzer: %s: %s\n", What, Why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (const auto Failure = StartVideo()) Stop("starting the video", Failure->c_str());
  if (const auto Failure = SetScreenMode({320, 256, 16, 0})) {
    Stop("setting the video mode", Failure->c_str());
  }
  Engine = std::make_unique<TSpriteEngine>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  BankFile.Hold(Data, Size);
  TSpriteSetup Setup;
  Setup.FileName = BankFile.Path();
  Setup.Text = " ";
  Setup.CellWidth = 1;
  Setup.CellHeight = 1;
  const int32_t Before = Engine->NextSerial;
  try {
    TSprite Sprite(Setup);
    SDL_Surface* Surface = Sprite.BankSurface.get();
    if (!Surface || Surface->w != Sprite.BankHeader[2] || Surface->h != Sprite.BankHeader[3]) {
      Stop("loaded", "the picture does not match its header");
    }
  } catch (const BankError&) {
    // A refused sprite uses up no number.
    if (Engine->NextSerial != Before) {
      Stop("refused", "the bank used up a sprite number");
    }
  }
  return 0;
}
