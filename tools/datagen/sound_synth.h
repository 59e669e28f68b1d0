#pragma once

#include <vector>

#include "tools/datagen/sound_description.h"

// The sound's samples at WaveRate, mono, its layers added up (full scale is
// -1 to 1; nothing is clipped here). The same description always gives the
// same samples: the noise starts from a fixed seed in every layer.
std::vector<float> SynthesiseSound(const SoundDescription& Sound);
