/*
 * Runs the generator in one of two modes: with --dialog-icon it writes a single header and stops,
 * otherwise it writes the pictures, sounds, tune and level file from an assets folder into a
 * program folder. Exit code 2 means wrong arguments, 1 an exception from a writer.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "tools/datagen/datagen.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--dialog-icon") {
    try {
      WriteDialogIcon(argv[2], argv[3]);
    } catch (const std::exception& Error) {
      std::cerr << "datagen: " << Error.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc != 3) {
    std::cerr << "usage: datagen <assets folder> <program folder>\n"
                 "       datagen --dialog-icon <assets folder> <header file>\n";
    return 2;
  }
  const std::filesystem::path Assets = argv[1];
  const std::filesystem::path Program = argv[2];
  try {
    // Needed before the writers run; a folder that exists already is no error.
    std::filesystem::create_directories(Program / "gamedata");
    WritePictures(Assets, Program);
    WriteSounds(Assets, Program);
    WriteTune(Assets, Program);
    WriteLevelFile(Assets, Program);
  } catch (const std::exception& Error) {
    std::cerr << "datagen: " << Error.what() << "\n";
    return 1;
  }
  return 0;
}
