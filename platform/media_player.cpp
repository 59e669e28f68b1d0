#include "platform/media_player.h"

#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct MusicDeleter {
  void operator()(Mix_Music* Music) const { Mix_FreeMusic(Music); }
};

struct TMediaPlayer {
  std::unique_ptr<Mix_Music, MusicDeleter> Tune;
  std::string FileName;
};

std::unique_ptr<TMediaPlayer> Player;

void ReportFailure(const std::string& FileName) {
  std::fprintf(stderr, "snorl-wumple: cannot play the tune %s: %s\n", FileName.c_str(),
               Mix_GetError());
}

}  // namespace

void InitMediaPlayer() { Player = std::make_unique<TMediaPlayer>(); }

void FreeMediaPlayer() {
  if (!Player) return;
  Mix_HaltMusic();
  Player.reset();
}

void PlayMidi(const char* FileName) {
  if (!Player) return;
  // A new tune replaces the one before.
  Player->Tune.reset();
  Player->FileName = FileName;
  Player->Tune.reset(Mix_LoadMUS(FileName));
  if (!Player->Tune) {
    ReportFailure(Player->FileName);
    return;
  }
  if (Mix_PlayMusic(Player->Tune.get(), 0) != 0) {
    ReportFailure(Player->FileName);
    Player->Tune.reset();
  }
}

void LoopMidi(bool Repeat) {
  // A tune that could not start has been reported already: nothing to repeat.
  if (!Player || !Player->Tune || !Repeat) return;
  // SDL_mixer takes the number of repeats only when a tune starts, so the tune
  // starts again, repeating without end; it began a moment ago, so no one hears
  // the restart, and SDL_mixer joins the repeats without a gap.
  if (Mix_PlayMusic(Player->Tune.get(), -1) != 0) {
    ReportFailure(Player->FileName);
    Player->Tune.reset();
  }
}
