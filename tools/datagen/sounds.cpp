/*
 * Builds the wave file of each entry in SoundFiles from its description, one at a time. An
 * exception stops the run and leaves the files written before it in place.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/sound_files.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/sound_description.h"
#include "tools/datagen/sound_synth.h"
#include "tools/datagen/wave_file.h"

// The game's effects: assets/sounds/<name>.sound makes gamedata/<name>.wav.
void WriteSounds(const std::filesystem::path& Assets, const std::filesystem::path& Program) {
  for (const TSoundFile& Sound : SoundFiles) {
    const std::string Name = std::filesystem::path(Sound.Name).stem().string();
    const std::filesystem::path Source = Assets / "sounds" / (Name + ".sound");
    const std::vector<float> Samples = SynthesiseSound(ReadSoundDescription(Source));
    float Peak = 0;
    for (float Sample : Samples) Peak = std::max(Peak, std::abs(Sample));
    // Samples are tested before writing, so a sound that is too loud never reaches WriteWaveFile.
    // A peak of exactly 1 still passes.
    if (Peak > 1) {
      throw std::runtime_error(Source.string() + ": the layers add up past full scale (peak " +
                               std::to_string(Peak) + "); lower their levels");
    }
    WriteWaveFile((Program / "gamedata" / Sound.Name).string(), Samples);
  }
}
