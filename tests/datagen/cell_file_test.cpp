/*
 * Checks that cell pictures and their palette are read from text files into the right pixels, and
 * that malformed text is refused with a message that points at the mistake. Before each test the
 * fixture writes a small palette into a temporary folder and reads it. The cell tests read their
 * texts with those colours, while the palette test overwrites the palette file and reads it
 * afresh.
 */
#include "tools/datagen/cell_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/platform/error_of.h"
#include "tests/support/platform/temp_dir.h"

namespace {

class CellFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Holds no 'x': the row "unknown colour" below relies on that.
    WriteFileBytes(Folder.File("palette.txt"),
                   "# test colours\n"
                   ".  255   0 255  see-through\n"
                   "k    0   0   0  black\n"
                   "w  255 255 255  white\n");
    Colours = ReadPalette(Folder.Path() / "palette.txt");
  }

  // The error text of reading Text as two cells of 3x2, or "" when it reads.
  std::string ReadError(const std::string& Text) {
    WriteFileBytes(Folder.File("cells.txt"), Text);
    return ErrorOf<std::runtime_error>(
        [&] { ReadCells(Folder.Path() / "cells.txt", Colours, 3, 2, 2); });
  }

  TempDir Folder;
  Palette Colours;
};

TEST_F(CellFile, ReadsCellsInPaletteColours) {
  // The comment, the word after the cell number and the blank line between the cells must not
  // count as rows.
  WriteFileBytes(Folder.File("cells.txt"),
                 "# two cells\ncell 0 first\nkw.\n...\n\ncell 1\nwww\nkkk\n");
  const std::vector<Picture> Cells = ReadCells(Folder.Path() / "cells.txt", Colours, 3, 2, 2);
  ASSERT_EQ(Cells.size(), 2u);
  // At takes the column first: in "kw." the pixel (1, 0) is the white w, and (2, 1) is the last
  // character of a cell's second row.
  EXPECT_EQ(Cells[0].At(0, 0), 0x000000u);
  EXPECT_EQ(Cells[0].At(1, 0), 0xFFFFFFu);
  EXPECT_EQ(Cells[0].At(2, 1), SeeThrough);
  EXPECT_EQ(Cells[1].At(2, 1), 0x000000u);
}

TEST_F(CellFile, NamesTheFileAndLineOfWhatIsMalformed) {
  struct Row {
    const char* Case;
    const char* Text;
    const char* Expected;
  };
  for (const Row& R : {
           Row{"short row", "cell 0\nkw\n...\ncell 1\n...\n...\n",
               "cells.txt:2: a row of 2 pixels"},
           Row{"long row", "cell 0\nkw..\n...\ncell 1\n...\n...\n",
               "cells.txt:2: a row of 4 pixels"},
           Row{"unknown colour", "cell 0\n...\n.x.\ncell 1\n...\n...\n",
               "cells.txt:3: 'x' (column 2) is not in"},
           Row{"too few rows", "cell 0\n...\ncell 1\n...\n...\n",
               "cells.txt:3: cell 0 (line 1) has 1 rows"},
           Row{"too many rows", "cell 0\n...\n...\n...\ncell 1\n...\n...\n",
               "cells.txt:4: cell 0 has more than 2 rows"},
           Row{"too few cells", "cell 0\n...\n...\n",
               "cells.txt:3: the file holds 1 cells, the bank needs 2"},
           Row{"too many cells", "cell 0\n...\n...\ncell 1\n...\n...\ncell 2\n...\n...\n",
               "cells.txt:7: cell 2 is one too many"},
           Row{"cells out of order", "cell 1\n...\n...\n", "cells.txt:1: expected \"cell 0\""},
           Row{"row before a cell", "...\ncell 0\n", "cells.txt:1: a row before the first"},
       }) {
    const std::string Error = ReadError(R.Text);
    // Only a part of the message is compared, as the temporary folder's path differs between runs.
    // Text that reads without error gives "" and fails here too.
    EXPECT_NE(Error.find(R.Expected), std::string::npos) << R.Case << ": " << Error;
  }
}

TEST_F(CellFile, PaletteNamesTheLineOfAMalformedEntry) {
  struct Row {
    const char* Case;
    const char* Text;
    const char* Expected;
  };
  for (const Row& R :
       {Row{"missing name", ". 255 0 255\n", "palette.txt:1: expected"},
        Row{"out of range", ". 255 0 255 m\nk 0 0 256 black\n", "palette.txt:2: a colour part"},
        Row{"character twice", ". 255 0 255 m\n. 0 0 0 black\n", "palette.txt:2: the character"},
        Row{"no see-through", "k 0 0 0 black\n", "no character stands for the see-through"}}) {
    WriteFileBytes(Folder.File("palette.txt"), R.Text);
    const std::string Error =
        ErrorOf<std::runtime_error>([&] { ReadPalette(Folder.Path() / "palette.txt"); });
    EXPECT_NE(Error.find(R.Expected), std::string::npos) << R.Case << ": " << Error;
  }
}

}  // namespace
