#pragma once

#include <string>

// Writes a standard MIDI file of one track (96 ticks a beat), given the track's
// events, end of track included.
void WriteMidiFile(const std::string& Path, const std::string& Track);

// Three short woodblock notes, then a rest to the end of the file, one second
// after the start: a tune that repeats sounds once a second, with silence between.
void WriteShortTune(const std::string& Path);

// One organ chord held from the start right up to the end of the file, half a
// second after the start: a tune that repeats without a gap never falls silent.
void WriteHeldNoteTune(const std::string& Path);
