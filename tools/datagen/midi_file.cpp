/*
 * Turns a tune into the bytes of a MIDI file: a header, a chunk for the tempo and time signature,
 * then a chunk for each instrument. The event builders give absolute ticks in whatever order suits
 * them; TrackChunk sorts the events and turns the ticks into deltas.
 */
#include "tools/datagen/midi_file.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace {

struct Event {
  int64_t Tick = 0;
  int Order = 0;  // at the same tick: notes end before new ones start
  std::vector<uint8_t> Bytes;
};

// Most significant byte first; bits of Value that do not fit in Size bytes are dropped.
void PutBig(std::vector<uint8_t>& Bytes, uint32_t Value, int Size) {
  for (int Byte = Size - 1; Byte >= 0; --Byte)
    Bytes.push_back(static_cast<uint8_t>(Value >> 8 * Byte));
}

// Seven bits to a byte, collected lowest group first and appended in reverse. Every byte but the
// last has its top bit set: 200 becomes 0x81 0x48, and 0 is a single zero byte.
void PutVariable(std::vector<uint8_t>& Bytes, uint32_t Value) {
  std::vector<uint8_t> Groups{static_cast<uint8_t>(Value & 0x7F)};
  while (Value >>= 7) Groups.push_back(static_cast<uint8_t>(0x80 | (Value & 0x7F)));
  Bytes.insert(Bytes.end(), Groups.rbegin(), Groups.rend());
}

std::vector<uint8_t> Meta(uint8_t Type, const std::vector<uint8_t>& Data) {
  std::vector<uint8_t> Bytes{0xFF, Type};
  PutVariable(Bytes, static_cast<uint32_t>(Data.size()));
  Bytes.insert(Bytes.end(), Data.begin(), Data.end());
  return Bytes;
}

// The events in time order, each after the delta time from the one before,
// and the end of the track at the tune's end.
std::vector<uint8_t> TrackChunk(std::vector<Event> Events, int64_t End) {
  // Stable, so that events with the same tick and order stay as they were pushed.
  std::stable_sort(Events.begin(), Events.end(), [](const Event& A, const Event& B) {
    return std::tie(A.Tick, A.Order) < std::tie(B.Tick, B.Order);
  });
  // Added after the sort, so it stays last although its order is 0. End must not lie before the
  // last event, or the unsigned delta would wrap.
  Events.push_back({End, 0, Meta(0x2F, {})});
  std::vector<uint8_t> Body;
  int64_t Now = 0;
  for (const Event& E : Events) {
    PutVariable(Body, static_cast<uint32_t>(E.Tick - Now));
    Body.insert(Body.end(), E.Bytes.begin(), E.Bytes.end());
    Now = E.Tick;
  }
  std::vector<uint8_t> Chunk{'M', 'T', 'r', 'k'};
  PutBig(Chunk, static_cast<uint32_t>(Body.size()), 4);
  Chunk.insert(Chunk.end(), Body.begin(), Body.end());
  return Chunk;
}

std::vector<Event> ConductorEvents(const Tune& Song) {
  // The time signature stores the beat unit as a power of two: 4 gives 2, 8 gives 3.
  uint8_t UnitPower = 0;
  while ((1 << UnitPower) < Song.BeatUnit) ++UnitPower;
  std::vector<uint8_t> Tempo;
  // Microseconds per quarter note: a tempo of 120 gives 500000, the bytes 07 A1 20.
  PutBig(Tempo, static_cast<uint32_t>(60000000 / Song.Tempo), 3);
  return {{0, 0, Meta(0x58, {static_cast<uint8_t>(Song.BeatsPerBar), UnitPower, 24, 8})},
          {0, 0, Meta(0x51, Tempo)}};
}

std::vector<Event> InstrumentEvents(const TuneTrack& Track) {
  // The channel shares the byte with the kind of message, so it must be 0 to 15.
  const auto Status = [&Track](int Kind) { return static_cast<uint8_t>(Kind | Track.Channel); };
  const auto Byte = [](int Value) { return static_cast<uint8_t>(Value); };
  std::vector<Event> Events{
      {0, 0, Meta(0x03, std::vector<uint8_t>(Track.Name.begin(), Track.Name.end()))},
      {0, 0, {Status(0xC0), Byte(Track.Program)}},
      {0, 0, {Status(0xB0), 7, Byte(Track.Volume)}},
      {0, 0, {Status(0xB0), 10, Byte(Track.Pan)}}};
  for (const TuneNote& Note : Track.Notes) {
    Events.push_back({Note.Start, 2, {Status(0x90), Byte(Note.Key), Byte(Note.Velocity)}});
    // Order 1 puts this before a note that starts at the same tick; otherwise a repeated key would
    // be cut off as soon as it is struck.
    Events.push_back({Note.Start + Note.Length, 1, {Status(0x80), Byte(Note.Key), 64}});
  }
  return Events;
}

}  // namespace

std::vector<uint8_t> EncodeMidi(const Tune& Song) {
  std::vector<uint8_t> Bytes{'M', 'T', 'h', 'd'};
  PutBig(Bytes, 6, 4);
  PutBig(Bytes, 1, 2);
  // One more than the instruments, for the conductor's track.
  PutBig(Bytes, static_cast<uint32_t>(Song.Tracks.size() + 1), 2);
  PutBig(Bytes, TicksPerQuarter, 2);
  const auto Append = [&Bytes](const std::vector<uint8_t>& Chunk) {
    Bytes.insert(Bytes.end(), Chunk.begin(), Chunk.end());
  };
  Append(TrackChunk(ConductorEvents(Song), Song.Length));
  for (const TuneTrack& Track : Song.Tracks) {
    Append(TrackChunk(InstrumentEvents(Track), Song.Length));
  }
  return Bytes;
}
