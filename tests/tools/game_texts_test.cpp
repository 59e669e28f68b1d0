/*
 * Checks ReadPlainTexts on a folder of three text files, both for the texts it returns and for the
 * exact TextError messages it gives. The fixture writes a valid set before each test, and a test
 * then replaces or removes a file and reads the folder again. Expected messages begin with the
 * full path of the spoiled file, so they also show that the right file is blamed.
 */
#include "tools/scrambler/game_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/platform/error_of.h"
#include "tests/support/platform/temp_dir.h"

namespace {

// The lines are 10, 15, 13, 18, 16, 18, 12, 12, 15 and 8 characters long. The space that ends each
// of the two score lines counts towards its 12.
const std::string ValidIntroLines =
    "TITLE LINE\nA 15 CHAR LINE.\nTHIRTEEN: 13!\nEIGHTEEN (18) \xB0 ok\nSIXTEEN: \"16\" @|\n"
    "A LINE OF 18 CHARS\nLAST SCORE: \nBEST SCORE: \nFIFTEEN CHARS..\nSPACE 8!\n";

// Three files of the right lengths; a test spoils one of them.
class GameTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "First line" and two line ends make 12 characters, and 2606 more give the expected 2618. The
    // last line end is not counted.
    Write("info.txt", "First line\n\n" + std::string(2606, 'x') + "\n");
    Write("caption.txt", std::string(33, 'c') + "\n");
    Write("intro_lines.txt", ValidIntroLines);
  }
  void Write(const std::string& Name, const std::string& Contents) {
    WriteFileBytes(Folder.File(Name), Contents);
  }
  TempDir Folder;
};

}  // namespace

TEST_F(GameTextsTest, ReadsTheTextsWithoutTheirLastLineEnd) {
  const TGameTexts Texts = ReadPlainTexts(Folder.Path());
  EXPECT_EQ(Texts.Info, "First line\n\n" + std::string(2606, 'x'));
  EXPECT_EQ(Texts.Caption, std::string(33, 'c'));
  EXPECT_EQ(Texts.IntroLines[3], "EIGHTEEN (18) \xB0 ok");
  EXPECT_EQ(Texts.IntroLines[6], "LAST SCORE: ");
  EXPECT_EQ(Texts.IntroLines[9], "SPACE 8!");
}

TEST_F(GameTextsTest, AFileWithoutALastLineEndReadsTheSame) {
  Write("caption.txt", std::string(33, 'c'));
  // Only the final line end is cut off; the ten lines stay whole.
  Write("intro_lines.txt", ValidIntroLines.substr(0, ValidIntroLines.size() - 1));
  const TGameTexts Texts = ReadPlainTexts(Folder.Path());
  EXPECT_EQ(Texts.Caption, std::string(33, 'c'));
  EXPECT_EQ(Texts.IntroLines[9], "SPACE 8!");
}

TEST_F(GameTextsTest, AWrongTextNamesItsFileLineAndTheLengths) {
  struct Row {
    const char* Name;
    const char* File;
    std::string Contents;
    std::string Message;  // after "<folder>/<file>:"
  };
  std::string ShortIntro = ValidIntroLines;
  ShortIntro.erase(ShortIntro.find("ok\n"), 1);
  std::string ForeignIntro = ValidIntroLines;
  // Index 1 is the "I" of "TITLE", reported as character 2 because columns count from 1.
  ForeignIntro[1] = '#';
  const std::string Info = "First line\n\n" + std::string(2606, 'x');
  // Each row has one fault to report. The UTF-8 row swaps four bytes for four, so the length stays
  // 2618 and only the byte can be wrong. The CR LF row is also one character too long, yet the
  // error expected is the one for the byte.
  for (const Row& R : {
           Row{"info one character short", "info.txt", Info.substr(1) + "\n",
               "3: the information text ends here after 2617 characters, line ends included; "
               "expected 2618"},
           Row{"info with a blank last line", "info.txt", Info + "\n\n",
               "4: the information text ends here after 2619 characters, line ends included; "
               "expected 2618"},
           Row{"info in UTF-8", "info.txt", "Fa\xC3\xA7" + Info.substr(4) + "\n",
               "1: character 3: byte 0xC3 is not printable ASCII"},
           Row{"info with CR LF line ends", "info.txt", "First line\r\n" + Info.substr(11) + "\n",
               "1: character 11: byte 0x0D is not printable ASCII"},
           Row{"caption one short", "caption.txt", std::string(32, 'c') + "\n",
               "1: the window caption is 32 characters long, expected 33"},
           Row{"caption on two lines", "caption.txt", std::string(33, 'c') + "\nmore\n",
               "2: 2 lines, expected 1 (the window caption)"},
           Row{"intro line 3 one short", "intro_lines.txt", ShortIntro,
               "4: introduction line 3 is 17 characters long, expected 18"},
           Row{"intro line outside the alphabet", "intro_lines.txt", ForeignIntro,
               "1: character 2: '#' is not in the cell alphabet"},
           Row{"nine intro lines", "intro_lines.txt",
               ValidIntroLines.substr(0, ValidIntroLines.rfind("SPACE")),
               "9: 9 lines, expected 10 (the introduction lines)"},
       }) {
    // Puts all three files back first, since the row before has spoiled one of them and its error
    // could hide this row's.
    SetUp();
    Write(R.File, R.Contents);
    const std::string Error = ErrorOf<TextError>([&] { ReadPlainTexts(Folder.Path()); });
    EXPECT_FALSE(Error.empty()) << R.Name << ": no error";
    EXPECT_EQ(Error, Folder.File(R.File) + ":" + R.Message) << R.Name;
  }
}

TEST_F(GameTextsTest, AMissingFileIsNamed) {
  std::filesystem::remove(Folder.File("caption.txt"));
  // The inner catch checks the message and throws the error on, so that EXPECT_THROW still sees
  // its type and fails if nothing was thrown.
  EXPECT_THROW(
      {
        try {
          ReadPlainTexts(Folder.Path());
        } catch (const TextError& Error) {
          EXPECT_EQ(Error.what(), Folder.File("caption.txt") + ": cannot open the file");
          throw;
        }
      },
      TextError);
}
