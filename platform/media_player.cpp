#include "platform/media_player.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <fluidsynth.h>
#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_bytes.h"

namespace {

// Debian's General MIDI soundfont (timgm6mb-soundfont). SDL_SOUNDFONTS, a list
// separated by ':' or ';', names others instead, as it does for SDL_mixer.
constexpr const char* DefaultSoundFonts = "/usr/share/sounds/sf2/default-GM.sf2";

// SDL_mixer's own MIDI music plays FluidSynth at this gain; the tune keeps that loudness.
constexpr float TuneGain = 0.8f;

// FluidSynth renders 16-bit stereo sample frames.
constexpr int SynthFrameBytes = 4;

struct SettingsDeleter {
  void operator()(fluid_settings_t* Settings) const { delete_fluid_settings(Settings); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* Synth) const { delete_fluid_synth(Synth); }
};
struct FilePlayerDeleter {
  void operator()(fluid_player_t* FilePlayer) const { delete_fluid_player(FilePlayer); }
};

// A tune loaded into a synthesiser of its own. Declared in the order of
// creation, so that it comes apart in the reverse.
struct TTune {
  std::unique_ptr<fluid_settings_t, SettingsDeleter> Settings;
  std::unique_ptr<fluid_synth_t, SynthDeleter> Synth;
  std::unique_ptr<fluid_player_t, FilePlayerDeleter> FilePlayer;
  SDL_AudioCVT Convert{};
  int OutputFrameBytes = 0;
  std::vector<int16_t> Buffer;  // rendered frames, converted in place
};

// The mixer's music hook, on the audio thread: the tune's next frames in the
// output format.
void RenderTune(void* Data, Uint8* Stream, int Length) {
  TTune& Tune = *static_cast<TTune*>(Data);
  // A tune played once has ended; the mixer has filled the stream with silence.
  if (fluid_player_get_status(Tune.FilePlayer.get()) == FLUID_PLAYER_DONE) return;
  const int Frames = Length / Tune.OutputFrameBytes;
  Tune.Convert.len = Frames * SynthFrameBytes;
  const auto Samples = static_cast<std::size_t>(Tune.Convert.len * Tune.Convert.len_mult) / 2;
  if (Tune.Buffer.size() < Samples) Tune.Buffer.resize(Samples);
  int16_t* Out = Tune.Buffer.data();
  fluid_synth_write_s16(Tune.Synth.get(), Frames, Out, 0, 2, Out, 1, 2);
  Tune.Convert.buf = reinterpret_cast<Uint8*>(Tune.Buffer.data());
  SDL_ConvertAudio(&Tune.Convert);
  SDL_MixAudio(Stream, Tune.Convert.buf,
               static_cast<Uint32>(std::min(Length, Tune.Convert.len_cvt)), SDL_MIX_MAXVOLUME);
}

// FluidSynth's own messages are held back while a tune is set up: a tune that
// fails gets one message, which names the file.
class QuietFluidSynth {
 public:
  QuietFluidSynth()
      : Errors(fluid_set_log_function(FLUID_ERR, nullptr, nullptr)),
        Warnings(fluid_set_log_function(FLUID_WARN, nullptr, nullptr)) {}
  ~QuietFluidSynth() {
    fluid_set_log_function(FLUID_ERR, Errors, nullptr);
    fluid_set_log_function(FLUID_WARN, Warnings, nullptr);
  }
  QuietFluidSynth(const QuietFluidSynth&) = delete;
  QuietFluidSynth& operator=(const QuietFluidSynth&) = delete;

 private:
  fluid_log_function_t Errors;
  fluid_log_function_t Warnings;
};

bool LoadSoundFonts(fluid_synth_t* Synth, std::string& Reason) {
  const char* Listed = std::getenv("SDL_SOUNDFONTS");
  const std::string Paths = Listed && *Listed ? Listed : DefaultSoundFonts;
  // FluidSynth reads a soundfont's samples on a team of OpenMP threads, one a
  // core, which would then idle to the end of the game. One thread reads the
  // General MIDI soundfont faster than the team, and leaves nothing behind.
  const int Team = omp_get_max_threads();
  omp_set_num_threads(1);
  int Loaded = 0;
  for (std::size_t Start = 0; Start <= Paths.size() && Reason.empty();) {
    const std::size_t End = std::min(Paths.find_first_of(":;", Start), Paths.size());
    const std::string Path = Paths.substr(Start, End - Start);
    Start = End + 1;
    if (Path.empty()) continue;
    if (fluid_synth_sfload(Synth, Path.c_str(), 1) == FLUID_FAILED) {
      Reason = "cannot load the soundfont " + Path;
    } else {
      ++Loaded;
    }
  }
  omp_set_num_threads(Team);
  if (Reason.empty() && Loaded == 0) Reason = "SDL_SOUNDFONTS names no soundfont";
  return Reason.empty();
}

std::unique_ptr<TTune> LoadTune(const char* FileName, std::string& Reason) {
  int Rate = 0;
  Uint16 Format = 0;
  int Channels = 0;
  if (!Mix_QuerySpec(&Rate, &Format, &Channels)) {
    Reason = "the audio output is not open";
    return nullptr;
  }
  // FluidSynth plays the tune from memory, so that every pass plays the tune
  // checked here, whatever becomes of the file.
  const TFileBytes File = ReadWholeFile(FileName);
  if (File.Failure.Step != TReadFailure::None) {
    Reason = FailureText(File.Failure);
    return nullptr;
  }

  auto Tune = std::make_unique<TTune>();
  if (SDL_BuildAudioCVT(&Tune->Convert, AUDIO_S16SYS, 2, Rate, Format, static_cast<Uint8>(Channels),
                        Rate) < 0) {
    Reason = std::string("cannot convert to the audio output's format: ") + SDL_GetError();
    return nullptr;
  }
  Tune->OutputFrameBytes = Channels * (Format & 0xFF) / 8;

  const QuietFluidSynth Quiet;
  Tune->Settings.reset(new_fluid_settings());
  if (Tune->Settings) {
    fluid_settings_setnum(Tune->Settings.get(), "synth.sample-rate", Rate);
    Tune->Synth.reset(new_fluid_synth(Tune->Settings.get()));
  }
  if (!Tune->Synth) {
    Reason = "FluidSynth cannot start";
    return nullptr;
  }
  fluid_synth_set_gain(Tune->Synth.get(), TuneGain);
  if (!LoadSoundFonts(Tune->Synth.get(), Reason)) return nullptr;
  Tune->FilePlayer.reset(new_fluid_player(Tune->Synth.get()));
  if (!Tune->FilePlayer ||
      fluid_player_add_mem(Tune->FilePlayer.get(), File.Bytes.data(), File.Bytes.size()) !=
          FLUID_OK ||
      fluid_player_play(Tune->FilePlayer.get()) != FLUID_OK) {
    Reason = "FluidSynth cannot play it";
    return nullptr;
  }
  // FluidSynth reads the file as it renders the first frame: a file it cannot
  // read fails here, not on the audio thread. The frame itself is not played.
  int16_t CheckFrame[2];
  fluid_synth_write_s16(Tune->Synth.get(), 1, CheckFrame, 0, 2, CheckFrame, 1, 2);
  if (fluid_player_get_status(Tune->FilePlayer.get()) != FLUID_PLAYER_PLAYING) {
    Reason = "not a MIDI file that FluidSynth can read";
    return nullptr;
  }
  // Repeating a tune that lasts no time, FluidSynth's player would spin for ever.
  if (fluid_player_get_total_ticks(Tune->FilePlayer.get()) <= 0) {
    Reason = "the tune lasts no time";
    return nullptr;
  }
  return Tune;
}

// The player's tune, rendered by the mixer's music hook while it plays.
class TMediaPlayer {
 public:
  TMediaPlayer() = default;
  ~TMediaPlayer() { Stop(); }
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;

  void Play(std::unique_ptr<TTune> Next) {
    Stop();
    Tune = std::move(Next);
    Mix_HookMusic(RenderTune, Tune.get());
  }

  // Once the hook is off, which waits for the audio thread, the tune can go.
  void Stop() {
    if (!Tune) return;
    Mix_HookMusic(nullptr, nullptr);
    Tune.reset();
  }

  void Repeat() {
    if (!Tune) return;
    // FluidSynth's player begins the file again the moment it ends; only at
    // the very end does it wait for the last notes to die away.
    SDL_LockAudio();
    fluid_player_set_loop(Tune->FilePlayer.get(), -1);
    SDL_UnlockAudio();
  }

 private:
  std::unique_ptr<TTune> Tune;
};

std::unique_ptr<TMediaPlayer> Player;

}  // namespace

void InitMediaPlayer() { Player = std::make_unique<TMediaPlayer>(); }

void FreeMediaPlayer() { Player.reset(); }

void PlayMidi(const char* FileName) {
  if (!Player) return;
  // A new tune replaces the one before, which stops first: nothing renders
  // while FluidSynth is set up.
  Player->Stop();
  std::string Reason;
  std::unique_ptr<TTune> Tune = LoadTune(FileName, Reason);
  if (!Tune) {
    std::fprintf(stderr, "snorl-wumple: cannot play the tune %s: %s\n", FileName, Reason.c_str());
    return;
  }
  Player->Play(std::move(Tune));
}

void LoopMidi(bool Repeat) {
  // A tune that could not start has been reported already: nothing to repeat.
  if (Player && Repeat) Player->Repeat();
}
