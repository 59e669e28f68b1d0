#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tools/datagen/cell_file.h"
#include "tools/datagen/datagen.h"

void WriteDialogIcon(const std::filesystem::path& Assets, const std::filesystem::path& Header) {
  const std::filesystem::path Sources = Assets / "pictures";
  const Palette Colours = ReadPalette(Sources / "palette.txt");
  const std::filesystem::path Source = Sources / "dialog_icon.txt";
  const Picture Icon = ReadCells(Source, Colours, 16, 16, 1).front();
  for (uint32_t Pixel : Icon.Pixels) {
    if (Pixel == SeeThrough) {
      throw std::runtime_error(Source.string() + ": the dialog's icon has no see-through colour");
    }
  }
  std::filesystem::create_directories(Header.parent_path());
  std::ofstream File(Header, std::ios::trunc);
  File << "// Written by datagen from assets/pictures/dialog_icon.txt; do not edit.\n"
          "#pragma once\n\n#include <cstdint>\n\n"
          "// The options dialog's icon, 16x16, rows top first, 0xRRGGBB.\n"
          "inline constexpr uint32_t DialogIcon[16 * 16] = {\n";
  for (int Y = 0; Y < 16; ++Y) {
    File << "   ";
    for (int X = 0; X < 16; ++X) {
      char Value[12];
      std::snprintf(Value, sizeof Value, " 0x%06X,", static_cast<unsigned>(Icon.At(X, Y)));
      File << Value;
    }
    File << "\n";
  }
  File << "};\n";
  if (!File) throw std::runtime_error(Header.string() + ": cannot write the file");
}
