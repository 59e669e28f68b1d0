#pragma once

#include <filesystem>

// Each writes its part of the game's data files into the program's folder,
// from the text sources under the assets folder. Throws std::runtime_error
// naming the source file and line of anything it cannot read.
void WritePictures(const std::filesystem::path& Assets, const std::filesystem::path& Program);
void WriteSounds(const std::filesystem::path& Assets, const std::filesystem::path& Program);
void WriteTune(const std::filesystem::path& Assets, const std::filesystem::path& Program);
void WriteLevelFile(const std::filesystem::path& Assets, const std::filesystem::path& Program);

// Writes the options dialog's 16x16 icon as a C++ header defining
// DialogIcon[16 * 16], 0xRRGGBB colours, from assets/pictures/dialog_icon.txt.
void WriteDialogIcon(const std::filesystem::path& Assets, const std::filesystem::path& Header);
