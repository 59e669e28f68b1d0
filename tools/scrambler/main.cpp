/*
 * Reads the plain texts, scrambles each with the same key and writes them out as source. It
 * returns 2 for wrong usage and 1 for a bad text or a failed write.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "data/descramble_key.h"
#include "tools/scrambler/game_texts.h"
#include "tools/scrambler/scramble.h"
#include "tools/scrambler/scrambled_source.h"

// Writes the game's stored texts, scrambled, as a C++ source file.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: scrambler <texts folder> <output .cpp>\n";
    return 2;
  }
  const std::filesystem::path Output = argv[2];
  TGameTexts Texts;
  try {
    Texts = ReadPlainTexts(argv[1]);
  } catch (const TextError& Error) {
    std::cerr << Error.what() << "\n";
    return 1;
  }
  Texts.Info = Scramble(DescrambleKey, Texts.Info);
  Texts.Caption = Scramble(DescrambleKey, Texts.Caption);
  for (std::string& Line : Texts.IntroLines) Line = Scramble(DescrambleKey, Line);

  std::ofstream File(Output, std::ios::binary | std::ios::trunc);
  File << ScrambledSource(Texts);
  // Closing flushes the buffer, so the test below also catches errors that appear only then. On
  // failure the partial output is removed.
  File.close();
  if (!File) {
    std::cerr << Output.string() << ": cannot write the file\n";
    std::filesystem::remove(Output);
    return 1;
  }
  return 0;
}
