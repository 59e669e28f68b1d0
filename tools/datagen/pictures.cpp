#include "tools/datagen/datagen.h"

void WritePictures(const std::filesystem::path&, const std::filesystem::path&) {}
