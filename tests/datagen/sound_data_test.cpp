/*
 * Generates the sounds and the tune into a temporary folder, then checks them with SDL's mixer and
 * with a small MIDI reader. The fixture writes the files and opens the mixer before each test. For
 * the tune's length and instruments, MidiReader walks the tracks once and gathers a MidiSummary of
 * tempos, end tick and channels with notes; Seconds turns its ticks into time.
 */
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tests/support/platform/temp_dir.h"
#include "tools/datagen/datagen.h"

namespace {

// What the tests need of a Standard MIDI File, read here independently of the
// generator's own writer.
struct MidiSummary {
  int Division = 0;
  int64_t EndTick = 0;                 // the last end of track
  std::map<int64_t, uint32_t> Tempos;  // tick -> microseconds a quarter note
  // One set of channels, 0 to 15, for a track's notes. Tracks with equal sets fall together, so
  // the size is not the number of tracks.
  std::set<std::set<int>> TrackNoteChannels;
};

// Reads the file from front to back. At only moves forward and Summary is kept between calls, so a
// reader serves for one Read.
class MidiReader {
 public:
  explicit MidiReader(std::string File) : Bytes(std::move(File)) {}

  MidiSummary Read() {
    if (Text(4) != "MThd" || Big(4) != 6) throw std::runtime_error("no MIDI header");
    // The format number is read only to step over it.
    Big(2);
    const uint32_t Tracks = Big(2);
    Summary.Division = static_cast<int>(Big(2));
    for (uint32_t Track = 0; Track < Tracks; ++Track) ReadTrack();
    return Summary;
  }

 private:
  uint8_t Byte() {
    if (At >= Bytes.size()) throw std::runtime_error("the MIDI file ends early");
    return static_cast<uint8_t>(Bytes[At++]);
  }
  // A number of Size bytes, highest byte first: 0x01 0xE0 gives 1 << 8 | 0xE0 = 480.
  uint32_t Big(int Size) {
    uint32_t Value = 0;
    for (int I = 0; I < Size; ++I) Value = Value << 8 | Byte();
    return Value;
  }
  // A number of seven bits a byte, highest first, that goes on while a byte's top bit is set: 0x81
  // 0x48 gives 1 << 7 | 72 = 200.
  uint32_t Variable() {
    uint32_t Value = 0;
    uint8_t Next = 0;
    do {
      Next = Byte();
      Value = Value << 7 | (Next & 0x7F);
    } while (Next & 0x80);
    return Value;
  }
  std::string Text(std::size_t Size) {
    std::string Result;
    while (Result.size() < Size) Result += static_cast<char>(Byte());
    return Result;
  }

  void ReadTrack() {
    if (Text(4) != "MTrk") throw std::runtime_error("no track chunk");
    const std::size_t End = Big(4) + At;
    int64_t Tick = 0;
    uint8_t Status = 0;
    std::set<int> NoteChannels;
    while (At < End) {
      Tick += Variable();
      // Only looks at the byte: below 0x80 it is already data, and the message reuses the status
      // of the one before it (MIDI's running status).
      if (static_cast<uint8_t>(Bytes[At]) & 0x80) Status = Byte();
      if (Status == 0xFF) {
        const uint8_t Type = Byte();
        const std::string Data = Text(Variable());
        // A tempo change holds three bytes, highest first: 0x07 0xA1 0x20 is 500000 microseconds a
        // quarter note.
        if (Type == 0x51 && Data.size() == 3) {
          Summary.Tempos[Tick] = static_cast<uint8_t>(Data[0]) << 16 |
                                 static_cast<uint8_t>(Data[1]) << 8 | static_cast<uint8_t>(Data[2]);
        }
        // Tracks may end at different ticks; the latest end counts as the tune's.
        if (Type == 0x2F) Summary.EndTick = std::max(Summary.EndTick, Tick);
      } else if (Status == 0xF0 || Status == 0xF7) {
        Text(Variable());
      } else {
        // A channel message: one data byte for a program or a pressure, else two;
        // a note on needs a velocity above 0.
        const int Kind = Status & 0xF0;
        Byte();
        const uint8_t Second = Kind == 0xC0 || Kind == 0xD0 ? 0 : Byte();
        if (Kind == 0x90 && Second > 0) NoteChannels.insert(Status & 0x0F);
      }
    }
    Summary.TrackNoteChannels.insert(NoteChannels);
  }

  std::string Bytes;
  std::size_t At = 0;
  MidiSummary Summary;
};

// Adds up the stretches between tempo changes, each at the tempo in force before the change. With
// 480 ticks a quarter note, 960 ticks at the default tempo take 960 * 500000 / 480 / 1e6 = 1
// second.
double Seconds(const MidiSummary& Midi) {
  double Total = 0;
  int64_t Tick = 0;
  uint32_t Tempo = 500000;  // MIDI's default, 120 quarter notes a minute
  for (const auto& [Change, Next] : Midi.Tempos) {
    // The map is sorted by tick, so once a change lies at or past the end, the later ones do too.
    if (Change >= Midi.EndTick) break;
    Total += static_cast<double>(Change - Tick) * Tempo / Midi.Division / 1e6;
    Tick = Change;
    Tempo = Next;
  }
  return Total + static_cast<double>(Midi.EndTick - Tick) * Tempo / Midi.Division / 1e6;
}

// The generator's sounds and tune in a temporary program folder, and the
// mixer open as the game opens it.
class SoundData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Program.Path() / "gamedata");
    WriteSounds(SNORL_ASSETS_DIR, Program.Path());
    WriteTune(SNORL_ASSETS_DIR, Program.Path());
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_U8, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }

  TempDir Program;
};

TEST_F(SoundData, EveryWaveLoadsAndIsShorterThanItsLimit) {
  struct Row {
    const char* File;
    double Limit;  // seconds
  };
  int Rate = 0, Channels = 0;
  Uint16 Format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&Rate, &Format, &Channels));
  // The low byte of an SDL audio format is its bits a sample: AUDIO_U8 in stereo at 22050 Hz makes
  // 22050 * 2 * 1 = 44100 bytes a second. The mixer converts a chunk to the opened format on
  // loading, so alen is measured in it.
  const double BytesASecond = Rate * Channels * ((Format & 0xFF) / 8);
  // A footstep comes every 20 frames (about 0.23 s) and must end before the next.
  for (const Row& R : {Row{"dead.wav", 2}, Row{"end_game.wav", 2}, Row{"open_door.wav", 2},
                       Row{"step.wav", 0.2}, Row{"lift.wav", 2}, Row{"lightning.wav", 4}}) {
    Mix_Chunk* Chunk = Mix_LoadWAV((Program.Path() / "gamedata" / R.File).c_str());
    ASSERT_NE(Chunk, nullptr) << R.File << ": " << Mix_GetError();
    const double Length = Chunk->alen / BytesASecond;
    Mix_FreeChunk(Chunk);
    EXPECT_GT(Length, 0) << R.File;
    EXPECT_LT(Length, R.Limit) << R.File;
  }
}

TEST_F(SoundData, TuneLoadsWithTheMixer) {
  Mix_Music* Tune = Mix_LoadMUS((Program.Path() / "snorltandry.mid").c_str());
  EXPECT_NE(Tune, nullptr) << Mix_GetError();
  if (Tune) Mix_FreeMusic(Tune);
}

TEST_F(SoundData, TuneLastsAtLeastThirtySeconds) {
  const MidiSummary Midi = MidiReader(ReadFileBytes(Program.File("snorltandry.mid"))).Read();
  EXPECT_GE(Seconds(Midi), 30.0);
}

TEST_F(SoundData, TuneHasDrumsAndAtLeastTwoMelodicChannels) {
  const MidiSummary Midi = MidiReader(ReadFileBytes(Program.File("snorltandry.mid"))).Read();
  bool Drums = false;
  std::set<int> Melodic;
  for (const std::set<int>& Channels : Midi.TrackNoteChannels) {
    for (int Channel : Channels) {
      // Channels count from 0 in the file, so 9 is General MIDI's drum channel 10.
      if (Channel == 9) {
        Drums = true;
      } else {
        Melodic.insert(Channel);
      }
    }
  }
  EXPECT_TRUE(Drums) << "no notes on channel 10";
  EXPECT_GE(Melodic.size(), 2u);
}

}  // namespace
