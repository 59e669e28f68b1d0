#pragma once

#include <filesystem>

// Each writes its part of the game's data files into the program's folder,
// from the text sources under the assets folder. Throws std::runtime_error
// naming the source file and line of anything it cannot read.
void WritePictures(const std::filesystem::path& Assets, const std::filesystem::path& Program);
void WriteSounds(const std::filesystem::path& Assets, const std::filesystem::path& Program);
void WriteTune(const std::filesystem::path& Assets, const std::filesystem::path& Program);
void WriteLevelFile(const std::filesystem::path& Assets, const std::filesystem::path& Program);
