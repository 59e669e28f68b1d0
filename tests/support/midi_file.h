#pragma once

#include <string>

// Writes a standard MIDI file of three short woodblock notes. FluidSynth plays
// it in a little over two seconds, most of it the silence it waits for the
// reverb to die away.
void WriteShortTune(const std::string& Path);
