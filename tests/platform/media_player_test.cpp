/*
 * Plays small tunes through the media player and judges them by what a probe on the mixer's output
 * hears: bursts of sound, stretches of silence and frames put out. The order is fixed: SDL's
 * audio, then the mixer, then the player, then the probe, and only then PlayMidi followed by
 * LoopMidi. Times are counted in output frames, OutputRate of them to a second, so a slow machine
 * makes a test longer without changing what it measures. Failures are judged by the text on
 * stderr.
 */
#include "platform/media_player.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "tests/support/platform/files_in_the_way.h"
#include "tests/support/platform/midi_file.h"
#include "tests/support/platform/mixer_probe.h"
#include "tests/support/platform/platform_globals.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/platform/temp_folder_test.h"

namespace {

// The held-note tune's length: 96 ticks at 192 a second.
constexpr int64_t HeldTuneFrames = OutputRate / 2;

// Linux lists every thread of the process as one entry of /proc/self/task, so the number of
// entries is the number of threads, those of the libraries included.
int ThreadCount() {
  const std::filesystem::directory_iterator Tasks("/proc/self/task");
  return static_cast<int>(std::distance(begin(Tasks), end(Tasks)));
}

// The audio output as the engine opens it, then the player, in a temporary
// folder holding the tunes "tune.mid" and "held.mid".
class MediaPlayerTest : public TempFolderTest {
 protected:
  void SetUp() override {
    WriteShortTune("tune.mid");
    WriteHeldNoteTune("held.mid");
    // A fatal failure here skips the test's body, but TearDown still runs.
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }

  // The mixer is opened before the player is set up. With OpenAudio false it stays closed, which
  // is how the failure cases meet a player without an output.
  void Start(bool OpenAudio = true) {
    if (OpenAudio) {
      ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_U8, 2, 1024), 0) << Mix_GetError();
    }
    InitMediaPlayer();
  }

  void TearDown() override {
    // Runs after every test, also after the one that has already freed the player itself, so
    // FreeMediaPlayer must bear a second call.
    FreeMediaPlayer();
    ResetPlatformGlobals();
    // A variable set by a failure case would otherwise last for the whole process and reach the
    // tests after it.
    unsetenv("SDL_SOUNDFONTS");
  }
};

struct RepeatCase {
  const char* Name;
  bool Repeat;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RepeatCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const RepeatCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MediaPlayerRepeatTest : public MediaPlayerTest,
                              public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(MediaPlayerRepeatTest, PlaysInTheBackgroundAndRepeatsOnlyWhenAsked) {
  Start();
  MixerOutputProbe Probe;
  PlayMidi("tune.mid");
  LoopMidi(GetParam().Repeat);
  if (GetParam().Repeat) {
    // A second burst can only come from a new beginning, so the wait ends as soon as the repeat is
    // heard.
    ASSERT_TRUE(WaitForMixer([&] { return Probe.Bursts() >= 2; }, 20))
        << "the tune never began again";
  } else {
    // A tune that repeated would have begun twice more by then.
    ASSERT_TRUE(WaitToHearFramesAfterTheFirstSound(Probe, OutputRate * 5 / 2, 20))
        << "the tune was never heard";
    // Checked only after two and a half seconds of output from the first sound (OutputRate * 5 / 2
    // frames), to give a wrong repeat time to show.
    EXPECT_EQ(Probe.Bursts(), 1);
  }
}

// The names become the last part of the test names, so each must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loop, MediaPlayerRepeatTest,
                         ::testing::Values(RepeatCase{"Repeat", true}, RepeatCase{"Once", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MediaPlayerTest, RepeatsStraightFromTheEndIntoTheStart) {
  Start();
  MixerOutputProbe Probe;
  PlayMidi("held.mid");
  // The tune lasts half a second, so its ends fall at 0.5, 1.0, 1.5 and 2.0 seconds; the extra
  // tenth takes the span to 2.1 seconds, past the fourth end and into the next pass.
  LoopMidi(true);
  // Four ends of the tune, each between two passes of a chord held throughout.
  const int64_t Span = 4 * HeldTuneFrames + OutputRate / 10;
  ASSERT_TRUE(WaitToHearFramesAfterTheFirstSound(Probe, Span, 20)) << "the tune was never heard";
  // Read after the wait, when the first sound is known and the whole span has been put out; before
  // any sound it would be -1.
  const int64_t From = Probe.FirstSoundFrame();
  EXPECT_LT(Probe.LongestSilence(From, From + Span), OutputRate / 20)
      << "50 ms or more of silence where the tune repeats";
}

TEST_F(MediaPlayerTest, FreeStopsTheTuneAndLeavesNoThreadNorHookBehind) {
  Start();
  // Counted after Start, so that threads begun by opening the audio and setting up the player are
  // in both counts and only those of the playing tune can make a difference.
  const int ThreadsBefore = ThreadCount();
  MixerOutputProbe Probe;
  PlayMidi("held.mid");
  LoopMidi(true);
  // Without this wait the player could be freed before the tune had begun, and the test would
  // prove nothing about stopping it.
  ASSERT_TRUE(WaitForMixer([&] { return Probe.FirstSoundFrame() >= 0; }, 20))
      << "the tune was never heard";

  FreeMediaPlayer();
  // Taken once FreeMediaPlayer has returned, so sound put out before that does not count. The
  // mixer is still open and goes on putting out frames.
  const int64_t Stopped = Probe.Frames();
  EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
  EXPECT_EQ(ThreadCount(), ThreadsBefore);
  const int64_t Span = OutputRate / 4;
  ASSERT_TRUE(WaitForMixer([&] { return Probe.Frames() >= Stopped + Span; }, 20));
  // A silence as long as the span means that not one frame in that quarter of a second had sound.
  EXPECT_EQ(Probe.LongestSilence(Stopped, Stopped + Span), Span) << "the tune played on";
}

// FileName is both the tune asked for and the text that must appear in the message, also where the
// file itself is good and the sound font or the output is what fails.
struct FailureCase {
  const char* Name;
  const char* FileName;
  bool AudioOpen;
  const char* SoundFonts;  // SDL_SOUNDFONTS, or nullptr for none
};

void PrintTo(const FailureCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MediaPlayerFailureTest : public MediaPlayerTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MediaPlayerFailureTest, StaysSilentAndSaysSoOnceNamingTheFile) {
  const FailureCase& Case = GetParam();
  WriteFileBytes("text.mid", "not a tune\n");
  WriteMidiFile("empty.mid", {0x00, '\xFF', 0x2F, 0x00});
  // Set before Start, so that the value is there whichever of the player's calls reads it.
  if (Case.SoundFonts) setenv("SDL_SOUNDFONTS", Case.SoundFonts, 1);
  Start(Case.AudioOpen);
  MixerOutputProbe Probe;
  ::testing::internal::CaptureStderr();
  // Both calls are made under one capture: together they must print a single line, so LoopMidi may
  // not report again what PlayMidi has told.
  PlayMidi(Case.FileName);
  LoopMidi(true);
  const std::string Message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(Message.begin(), Message.end(), '\n'), 1) << Message;
  EXPECT_NE(Message.find(Case.FileName), std::string::npos) << Message;
  // With the audio closed there is no output to wait for, and the message is all that can be
  // checked.
  if (Case.AudioOpen) {
    ASSERT_TRUE(WaitForMixer([&] { return Probe.Frames() >= OutputRate / 2; }, 20));
    EXPECT_EQ(Probe.FirstSoundFrame(), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Tune, MediaPlayerFailureTest,
                         ::testing::Values(FailureCase{"MissingFile", "missing.mid", true, nullptr},
                                           FailureCase{"NotMidi", "text.mid", true, nullptr},
                                           FailureCase{"LastsNoTime", "empty.mid", true, nullptr},
                                           FailureCase{"MissingSoundFont", "tune.mid", true,
                                                       "missing.sf2"},
                                           FailureCase{"AudioClosed", "tune.mid", false, nullptr}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace

TEST_F(MediaPlayerTest, ATuneThatIsNoRegularFileOrFailsToReadIsToldAndNeverWaitedOn) {
  Start();
  for (const TFileInTheWay& Case : FilesInTheWay) {
    // Clears what the case before left under this name; remove_all also takes a folder with its
    // contents.
    std::filesystem::remove_all("in_the_way.mid");
    const std::unique_ptr<LonelyFifo> Fifo = PutInTheWay(Case, "in_the_way.mid");
    ::testing::internal::CaptureStderr();
    PlayMidi("in_the_way.mid");
    LoopMidi(true);
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        std::string("snorl-wumple: cannot play the tune in_the_way.mid: ") + Case.Reason + "\n")
        << Case.Name;
    // No hook data means that no tune was handed to the mixer.
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr) << Case.Name;
    if (Fifo) {
      // Opening a FIFO for reading blocks until something opens it for writing, so a player that
      // simply opened the file could hang here.
      EXPECT_FALSE(Fifo->ReaderWaited()) << Case.Name;
    }
  }
}
