/*
 * Reads drawn cells line by line into pictures, with the palette turning each character into a
 * colour. A heading opens a new cell and the rows after it fill that cell from the top. Each
 * problem is reported with the number of the line where it was noticed, which for a cell that is
 * too short is the next heading or the file's last line.
 */
#include "tools/datagen/cell_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/datagen/source_lines.h"

std::vector<Picture> ReadCells(const std::filesystem::path& Path, const Palette& Colours,
                               int CellWidth, int CellHeight, int CellCount) {
  std::ifstream File(Path);
  if (!File) throw std::runtime_error(Path.string() + ": cannot open the file");
  std::vector<Picture> Cells;
  int Row = 0;
  int CellLine = 0;
  // The code below relies on Fail not returning: Cells.back() needs a cell, and At a row within
  // it.
  const auto Fail = [&](int Number, const std::string& Message) {
    ThrowSourceError(Path, Number, Message);
  };
  // A cell is known to be complete only when the next one starts or the file ends. Before the
  // first heading there is nothing to check.
  const auto CheckHeight = [&](int Number) {
    if (!Cells.empty() && Row != CellHeight) {
      Fail(Number, "cell " + std::to_string(Cells.size() - 1) + " (line " +
                       std::to_string(CellLine) + ") has " + std::to_string(Row) +
                       " rows, the cells are " + std::to_string(CellHeight) + " high");
    }
  };
  std::string Line;
  int Number = 0;
  while (std::getline(File, Line)) {
    ++Number;
    while (!Line.empty() && (Line.back() == ' ' || Line.back() == '\r')) Line.pop_back();
    // Spaces at the end are already gone and a leading '#' makes a comment, so neither can be a
    // pixel in that place.
    if (Line.empty() || Line[0] == '#') continue;
    // Only the whole word counts as a heading: "cells" is taken for a row of pixels.
    if (Line.rfind("cell", 0) == 0 && (Line.size() == 4 || Line[4] == ' ')) {
      CheckHeight(Number);
      std::istringstream Words(Line.substr(4));
      int Index = -1;
      // The number must equal the count of cells read so far, which rules out gaps, repeats and a
      // missing number alike.
      if (!(Words >> Index) || Index != static_cast<int>(Cells.size())) {
        Fail(Number, "expected \"cell " + std::to_string(Cells.size()) + "\"");
      }
      if (Index >= CellCount) {
        Fail(Number, "cell " + std::to_string(Index) + " is one too many: the bank has " +
                         std::to_string(CellCount) + " cells");
      }
      Cells.emplace_back(CellWidth, CellHeight);
      Row = 0;
      CellLine = Number;
      continue;
    }
    if (Cells.empty()) Fail(Number, "a row before the first \"cell 0\"");
    if (static_cast<int>(Line.size()) != CellWidth) {
      Fail(Number, "a row of " + std::to_string(Line.size()) + " pixels, the cells are " +
                       std::to_string(CellWidth) + " wide");
    }
    // Checked before the row is stored, so Row stays below the height of the picture.
    if (Row >= CellHeight) {
      Fail(Number, "cell " + std::to_string(Cells.size() - 1) + " has more than " +
                       std::to_string(CellHeight) + " rows");
    }
    for (int Column = 0; Column < CellWidth; ++Column) {
      if (!Colours.Find(Line[Column], Cells.back().At(Column, Row))) {
        Fail(Number, "'" + std::string(1, Line[Column]) + "' (column " +
                         std::to_string(Column + 1) + ") is not in " + Colours.Path.string());
      }
    }
    ++Row;
  }
  // No heading follows the last cell, so its height is checked here.
  CheckHeight(Number);
  // One cell too many was refused at its heading, so only too few can be found here.
  if (static_cast<int>(Cells.size()) != CellCount) {
    Fail(Number, "the file holds " + std::to_string(Cells.size()) + " cells, the bank needs " +
                     std::to_string(CellCount));
  }
  return Cells;
}
