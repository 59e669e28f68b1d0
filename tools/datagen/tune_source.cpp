/*
 * Reads a tune in one pass, keeping patterns by name and copying their notes into tracks as "play"
 * lines ask for them. A "pattern" or "track" line first closes the block before it through
 * CloseBlock, then opens its own; other lines belong to the open block, apart from "tempo" and
 * "time". Patterns must therefore be written before the tracks that play them. Times are whole
 * ticks throughout: from the pattern's start in a PatternNote, from the tune's start in a
 * TuneNote.
 */
#include "tools/datagen/tune_source.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/datagen/source_lines.h"

namespace {

constexpr int64_t WholeNote = 4 * TicksPerQuarter;

// General MIDI percussion keys (channel 10) by the names the tune uses.
const std::map<std::string, int> DrumKeys = {
    {"kick", 36},    {"rim", 37},    {"snare", 38}, {"hat", 42},   {"lowtom", 45},
    {"openhat", 46}, {"midtom", 47}, {"crash", 49}, {"hitom", 50}, {"ride", 51}};

struct PatternNote {
  int64_t Offset = 0;
  int64_t Length = 0;
  int Key = 0;
  int Velocity = 0;  // 0: the track's own
};

struct Pattern {
  int Line = 0;
  int64_t Length = 0;
  std::vector<PatternNote> Notes;
};

// Velocity and Gate are applied when a "play" line is read, so changing them affects only the
// "play" lines below. Length is where the next pattern will begin.
struct TrackSettings {
  int Line = 0;
  TuneTrack Track;
  int Velocity = 90;
  double Gate = 0.9;
  int64_t Length = 0;
  bool HasChannel = false;
  bool HasProgram = false;
};

class TuneReader : SourceReader {
 public:
  explicit TuneReader(const std::filesystem::path& Source) : SourceReader(Source) {}

  Tune Read() {
    for (const SourceLine& Line : ReadSourceLines(File)) {
      Number = Line.Number;
      const std::vector<std::string>& Words = Line.Words;
      if (Words[0] == "tempo") {
        Expect(Words, 1);
        Song.Tempo = InRange(Words[1], 20, 300);
      } else if (Words[0] == "time") {
        Expect(Words, 1);
        SetTime(Words[1]);
      } else if (Words[0] == "pattern") {
        StartPattern(Words);
      } else if (Words[0] == "track") {
        StartTrack(Words);
      } else if (CurrentPattern) {
        // An open pattern takes every line that is not one of the four words above, so each word
        // here is read as a note.
        for (const std::string& Word : Words) AddNotes(*CurrentPattern, Word);
      } else if (!Tracks.empty()) {
        SetTrack(Tracks.back(), Words);
      } else {
        Fail("unknown setting: " + Words[0]);
      }
    }
    // No header follows the last block, so it has to be closed here.
    CloseBlock();
    if (Tracks.empty()) {
      Number = 1;
      Fail("no track");
    }
    for (TrackSettings& Settings : Tracks) Song.Tracks.push_back(std::move(Settings.Track));
    return Song;
  }

 private:
  int InRange(const std::string& Word, int Low, int High) const {
    const int Value = ParseWholeNumber(File, Number, Word);
    if (Value < Low || Value > High) {
      Fail(Word + " is not between " + std::to_string(Low) + " and " + std::to_string(High));
    }
    return Value;
  }

  // Multiplying first keeps this exact: 6/8 gives 1920 * 6 / 8 = 1440 ticks, the same as 3/4.
  // SetTime allows only units that divide 1920.
  int64_t BarLength() const { return WholeNote * Song.BeatsPerBar / Song.BeatUnit; }

  void SetTime(const std::string& Word) {
    const std::size_t Slash = Word.find('/');
    if (Slash == std::string::npos) Fail("the time is beats/unit, as 4/4: " + Word);
    Song.BeatsPerBar = InRange(Word.substr(0, Slash), 1, 16);
    Song.BeatUnit = InRange(Word.substr(Slash + 1), 1, 16);
    // A power of two shares no bit with the number below it: 4 & 3 is 0, while 6 & 5 is 4 and
    // fails.
    if (Song.BeatUnit & (Song.BeatUnit - 1)) Fail("the beat unit must be 1, 2, 4, 8 or 16");
  }

  // Checks the block that ends here, reporting at the line that opened it: a
  // pattern must fill whole bars, a track must be complete and as long as the
  // first.
  void CloseBlock() {
    // Number is lent to the opening line for Fail and put back at the end, because StartPattern
    // and StartTrack store it as their own line afterwards.
    const int Here = Number;
    if (CurrentPattern) {
      Number = CurrentPattern->Line;
      // An empty pattern would pass the remainder test, so length 0 is refused separately. In 4/4,
      // eight notes of c4/8 make 8 * 240 = 1920 ticks, one bar.
      if (CurrentPattern->Length == 0 || CurrentPattern->Length % BarLength() != 0) {
        Fail("the pattern does not fill whole bars");
      }
      CurrentPattern = nullptr;
    }
    // TrackClosed keeps a track that was already checked from being checked again when a later
    // pattern ends.
    if (!Tracks.empty() && !TrackClosed) {
      const TrackSettings& Settings = Tracks.back();
      Number = Settings.Line;
      if (!Settings.HasChannel || !Settings.HasProgram || Settings.Length == 0) {
        Fail("a track needs a channel, a program and something to play");
      }
      if (Tracks.size() == 1) Song.Length = Settings.Length;
      if (Settings.Length != Song.Length) Fail("the track is not as long as the first track");
      TrackClosed = true;
    }
    Number = Here;
  }

  void StartPattern(const std::vector<std::string>& Words) {
    Expect(Words, 1);
    CloseBlock();
    Pattern& New = Patterns[Words[1]];
    if (New.Line != 0) Fail("pattern " + Words[1] + " is already written");
    New.Line = Number;
    CurrentPattern = &New;
  }

  void StartTrack(const std::vector<std::string>& Words) {
    if (Words.size() < 2) Fail("a track needs a name");
    // This must come before the push_back below, since CloseBlock looks at the last track.
    CloseBlock();
    TrackSettings Settings;
    Settings.Line = Number;
    for (std::size_t I = 1; I < Words.size(); ++I) {
      Settings.Track.Name += (I > 1 ? " " : "") + Words[I];
    }
    Tracks.push_back(std::move(Settings));
    TrackClosed = false;
  }

  void SetTrack(TrackSettings& Settings, const std::vector<std::string>& Words) {
    const std::string& Key = Words[0];
    TuneTrack& Track = Settings.Track;
    if (Key == "channel") {
      Expect(Words, 1);
      Track.Channel = InRange(Words[1], 1, 16) - 1;
      // The loop stops short of the last track, which is the one being set, so repeating its own
      // channel is no clash.
      for (std::size_t I = 0; I + 1 < Tracks.size(); ++I) {
        if (Tracks[I].Track.Channel == Track.Channel) Fail("another track has this channel");
      }
      // Channel 0 is valid, so the default value cannot show that the line is absent; this flag
      // does. HasProgram does the same for the program.
      Settings.HasChannel = true;
    } else if (Key == "program") {
      Expect(Words, 1);
      Track.Program = InRange(Words[1], 1, 128) - 1;
      Settings.HasProgram = true;
    } else if (Key == "volume") {
      Expect(Words, 1);
      Track.Volume = InRange(Words[1], 0, 127);
    } else if (Key == "pan") {
      Expect(Words, 1);
      Track.Pan = InRange(Words[1], 0, 127);
    } else if (Key == "velocity") {
      Expect(Words, 1);
      Settings.Velocity = InRange(Words[1], 1, 127);
    } else if (Key == "gate") {
      Expect(Words, 1);
      Settings.Gate = ParseNumber(File, Number, Words[1]);
      if (Settings.Gate <= 0 || Settings.Gate > 1) Fail("the gate is above 0 and at most 1");
    } else if (Key == "play") {
      if (Words.size() < 2) Fail("\"play\" needs at least one pattern");
      for (std::size_t I = 1; I < Words.size(); ++I) Play(Settings, Words[I]);
    } else {
      Fail("unknown track setting: " + Key);
    }
  }

  // "name" or "name*count": the pattern's notes at the end of the track so far.
  void Play(TrackSettings& Settings, const std::string& Word) {
    const std::size_t Star = Word.find('*');
    const std::string Name = Word.substr(0, Star);
    const int Count = Star == std::string::npos ? 1 : InRange(Word.substr(Star + 1), 1, 64);
    const auto Found = Patterns.find(Name);
    if (Found == Patterns.end()) Fail("no pattern " + Name + " is written above");
    const Pattern& Played = Found->second;
    for (int Time = 0; Time < Count; ++Time) {
      for (const PatternNote& Note : Played.Notes) {
        // The gate shortens the sound but not the step to the next note: at 0.9 a quarter of 480
        // ticks sounds for 432. The minimum of 1 keeps a very short note from rounding to nothing.
        const auto Length = std::max<int64_t>(1, std::llround(Note.Length * Settings.Gate));
        Settings.Track.Notes.push_back({Settings.Length + Note.Offset, Length, Note.Key,
                                        Note.Velocity ? Note.Velocity : Settings.Velocity});
      }
      // The full pattern length is added, so rests at its end count and the next pattern starts on
      // a bar.
      Settings.Length += Played.Length;
    }
  }

  // "pitch/length": pitch is r for a rest, or one or more keys joined by +,
  // each a note name (c4, f#3, bb2) or a drum name, with @velocity if it has
  // its own; length is 1, 2, 4, 8, 16 ... of a whole note, a dot adding half.
  void AddNotes(Pattern& Into, const std::string& Word) {
    const std::size_t Slash = Word.find('/');
    if (Slash == std::string::npos) Fail("a note is pitch/length, as c4/8: " + Word);
    std::string Division = Word.substr(Slash + 1);
    const bool Dotted = !Division.empty() && Division.back() == '.';
    if (Dotted) Division.pop_back();
    const int Parts = InRange(Division, 1, 64);
    // Lengths must be whole ticks: 3 gives 640, but 7 does not divide 1920 and is refused.
    if (WholeNote % Parts != 0) Fail("not a length this tune can count: " + Word);
    int64_t Length = WholeNote / Parts;
    // The half is exact, as 1920 divided by any part count accepted above is even. For example, 8.
    // gives 240 + 120 = 360.
    if (Dotted) Length += Length / 2;
    const std::string Pitches = Word.substr(0, Slash);
    if (Pitches != "r") {
      // Using <= lets an empty piece reach Key, which refuses it, so "c4+/4" and "/4" fail instead
      // of passing unnoticed.
      for (std::size_t Begin = 0; Begin <= Pitches.size();) {
        const std::size_t End = std::min(Pitches.find('+', Begin), Pitches.size());
        Into.Notes.push_back(Key(Pitches.substr(Begin, End - Begin), Into.Length, Length));
        Begin = End + 1;
      }
    }
    // Added once after all the keys, so the notes of a chord share one offset; a rest only moves
    // the time on.
    Into.Length += Length;
  }

  PatternNote Key(const std::string& Text, int64_t Offset, int64_t Length) const {
    PatternNote Note{Offset, Length, 0, 0};
    const std::size_t At = Text.find('@');
    const std::string Name = Text.substr(0, At);
    if (At != std::string::npos) Note.Velocity = InRange(Text.substr(At + 1), 1, 127);
    // Drums are looked up first because names such as "crash" begin with a note letter.
    if (const auto Drum = DrumKeys.find(Name); Drum != DrumKeys.end()) {
      Note.Key = Drum->second;
      return Note;
    }
    static const std::string Letters = "cdefgab";
    static constexpr int Steps[] = {0, 2, 4, 5, 7, 9, 11};
    const std::size_t Letter = Name.empty() ? std::string::npos : Letters.find(Name[0]);
    if (Letter == std::string::npos) Fail("not a note or a drum: " + Text);
    std::size_t Next = 1;
    int Shift = 0;
    // The size test leaves at least one character for the octave. In "bb2" the first b is the note
    // and the second the flat.
    if (Name.size() > 2 && (Name[1] == '#' || Name[1] == 'b')) {
      Shift = Name[1] == '#' ? 1 : -1;
      Next = 2;
    }
    const int Octave = InRange(Name.substr(Next), -1, 9);
    // Steps counts semitones above c: c4 is 12 * 5 + 0 = 60, f#3 is 48 + 5 + 1 = 54 and bb2 is 36
    // + 11 - 1 = 46.
    Note.Key = 12 * (Octave + 1) + Steps[Letter] + Shift;
    // The octave range alone is too wide: g9 is 127 and fits, but a9 would be 129 and cb-1 would
    // be -1.
    if (Note.Key < 0 || Note.Key > 127) Fail("outside the keys of MIDI: " + Text);
    return Note;
  }

  Tune Song;
  std::map<std::string, Pattern> Patterns;
  Pattern* CurrentPattern = nullptr;
  std::vector<TrackSettings> Tracks;
  bool TrackClosed = true;
};

}  // namespace

Tune ReadTune(const std::filesystem::path& File) { return TuneReader(File).Read(); }
