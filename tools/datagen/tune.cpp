#include "tools/datagen/datagen.h"

void WriteTune(const std::filesystem::path&, const std::filesystem::path&) {}
