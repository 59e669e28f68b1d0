#include "tools/datagen/datagen.h"

void WriteSounds(const std::filesystem::path&, const std::filesystem::path&) {}
