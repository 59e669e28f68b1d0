/*
 * Turns the tune's text source into the MIDI file in the program folder; an error in reading
 * leaves before anything is written.
 */
#include "tools/bank_writer/bank_writer.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/midi_file.h"
#include "tools/datagen/tune_source.h"

void WriteTune(const std::filesystem::path& Assets, const std::filesystem::path& Program) {
  const Tune Song = ReadTune(Assets / "tune" / "snorltandry.tune");
  WriteBytes((Program / "snorltandry.mid").string(), EncodeMidi(Song));
}
