// Any bytes as a sprite-bank file, loaded into a sprite. Refusing the file with a BankError is
// fine; a crash, a leak, a sanitizer report or any other exception is a find.

#include <SDL/SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "engine/sprite_bank.h"
#include "engine/sprite_engine.h"

namespace {

// The bank file lives in memory, so the runs leave nothing on disk, even when one crashes.
int BankFile = -1;
std::string BankPath;

[[noreturn]] void Stop(const char* What, const char* Why) {
  std::fprintf(stderr, "bank_loader_fuzzer: %s: %s\n", What, Why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Stop("SDL_Init", SDL_GetError());
  Screen = SDL_SetVideoMode(320, 256, 16, 0);
  if (!Screen) Stop("SDL_SetVideoMode", SDL_GetError());
  Engine = std::make_unique<TSpriteEngine>();
  BankFile = memfd_create("fuzz.abk", MFD_CLOEXEC);
  if (BankFile < 0) Stop("memfd_create", std::strerror(errno));
  BankPath = "/proc/self/fd/" + std::to_string(BankFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (ftruncate(BankFile, 0) != 0 ||
      pwrite(BankFile, Data, Size, 0) != static_cast<ssize_t>(Size)) {
    Stop("writing the bank file", std::strerror(errno));
  }
  TSpriteSetup Setup;
  Setup.FileName = BankPath;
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
