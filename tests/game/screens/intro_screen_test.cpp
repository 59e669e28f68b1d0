/*
 * Builds the introduction, steps it with Engine->Update and reads the sprite's grid of 20 columns
 * as well as the pixels on Screen. ShowIntroScreen leaves the grid blank; the lines and scores are
 * in it after the first Update. Score, HiScore, GameState and SDL's key array are shared globals,
 * which the tests set before a frame and look at after it. The expected lines come from
 * descrambling the stored texts.
 */
#include "game/screens/intro_screen.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/charset.h"
#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "game/records/descramble.h"
#include "game/records/hi_score.h"
#include "game/records/scrambled_texts.h"
#include "game/screens/intro.h"
#include "tests/support/game/screen_fixtures.h"

namespace {

struct LinePlace {
  int Column, Row;
};
const LinePlace Places[10] = {{5, 1}, {2, 2},  {1, 4},  {1, 5},  {1, 6},
                              {1, 7}, {1, 10}, {1, 11}, {1, 13}, {11, 14}};

std::string PlainLine(std::size_t Line) { return Descramble(DescrambleKey, IntroLines[Line]); }

// Gives the bytes of a best score file, lowest first: 4567 is 0x11D7 and becomes D7 11 00 00.
std::string LittleEndian(uint32_t Value) {
  std::string Bytes;
  for (int i = 0; i < 4; ++i) Bytes += static_cast<char>(Value >> (8 * i) & 0xFF);
  return Bytes;
}

class IntroScreenTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    WriteFontBank();
  }

  // Null unless the engine holds exactly one sprite and that is a TIntro, so a result also shows
  // that nothing else is left in the engine.
  TIntro* Intro() const {
    return Engine->Count == 1 ? dynamic_cast<TIntro*>(Engine->List->GetSprite(0)) : nullptr;
  }

  // The text of Length cells from Column, Row.
  std::string Cells(int Column, int Row, std::size_t Length) const {
    // Column 1 of row 10 is character 201. Intro() is used unchecked, so the introduction must be
    // there when this is called.
    return Intro()->Text.substr(static_cast<std::size_t>(Row * 20 + Column), Length);
  }
};

TEST_F(IntroScreenTest, BuildsTheScreenFromNothing) {
  // A sprite from an earlier screen. If building the introduction left it in the engine, there
  // would be two sprites and Intro() would be null.
  Engine->AddSprite(std::make_unique<TStandIn>("char16x16.abk", 16, 0, 0, 5), "00Left");
  ShowIntroScreen();
  EXPECT_EQ(GameState, gsRunning);
  ASSERT_NE(Intro(), nullptr);
  TIntro* Sprite = Intro();
  EXPECT_STREQ(Sprite->ClassName(), "TIntro");
  EXPECT_EQ(Sprite->ID, "00Intro");
  // 1280 cells are 64 rows of 20. At 16 pixels a cell that gives the width of 320 and the height
  // of 1024.
  EXPECT_EQ(Sprite->Text, std::string(1280, ' '));
  EXPECT_EQ(Sprite->Columns, 20);
  EXPECT_EQ(Sprite->Width, 320);
  EXPECT_EQ(Sprite->Height, 1024);
  EXPECT_EQ(Sprite->X, 0);
  EXPECT_EQ(Sprite->Y, 0);
  EXPECT_EQ(Sprite->Z, 0);
  EXPECT_EQ(Sprite->Image->flags & SDL_SRCCOLORKEY, 0u) << "opaque";
  for (std::size_t Line = 0; Line < 10; ++Line) {
    EXPECT_EQ(Sprite->Lines[Line], PlainLine(Line)) << "line " << Line;
  }
  // The last cell: 63 * 20 + 19 is 1279.
  EXPECT_EQ(Sprite->CellIndex(19, 63), 1279);
}

TEST_F(IntroScreenTest, LinesStandInTheirCellsEveryFrame) {
  Score = 0;
  HiScore = 0;
  ShowIntroScreen();
  for (int Frame = 1; Frame <= 30; ++Frame) {
    Engine->Update();
    // All 30 frames run, but three are examined: the first fills a blank grid, the second writes
    // over a filled one, and the last would show a slow drift.
    if (Frame != 1 && Frame != 2 && Frame != 30) continue;
    ASSERT_EQ(Intro()->Text.size(), 1280u) << "frame " << Frame;
    for (std::size_t Line = 0; Line < 10; ++Line) {
      std::string Expected = PlainLine(Line);
      // A score of 0 is padded to six digits.
      if (Line == 6 || Line == 7) Expected += "000000";
      EXPECT_EQ(Cells(Places[Line].Column, Places[Line].Row, Expected.size()), Expected)
          << "frame " << Frame << ", line " << Line;
      // No line starts in column 0, so a character there would mean a line out of its place.
      EXPECT_EQ(Cells(0, Places[Line].Row, 1), " ") << "frame " << Frame << ", line " << Line;
    }
    // The rows of the play area that no entry in Places names.
    for (int Blank : {0, 3, 8, 9, 12, 15}) {
      EXPECT_EQ(Cells(0, Blank, 20), std::string(20, ' '))
          << "frame " << Frame << ", row " << Blank;
    }
    // Character 320 starts row 16, the first below the play area; the 48 rows from there on stay
    // blank.
    EXPECT_EQ(Intro()->Text.substr(320), std::string(960, ' ')) << "frame " << Frame;
  }
  // The play area shows the grid's first 16 rows, cell by cell.
  const std::string& Text = Intro()->Text;
  for (int Row = 0; Row < 16; ++Row) {
    for (int Column = 0; Column < 20; ++Column) {
      const int Cell = CellIndexOf(Text[static_cast<std::size_t>(Row * 20 + Column)]);
      ASSERT_GE(Cell, 0);
      // Adding 8 takes the middle of a cell 16 pixels wide and high.
      EXPECT_EQ(PixelRgb(Screen, Column * 16 + 8, Row * 16 + 8), Shown(CellColour(Cell)))
          << "column " << Column << ", row " << Row;
    }
  }
}

TEST_F(IntroScreenTest, ShowsTheLastAndTheBestScore) {
  struct Row {
    const char* Name;
    uint32_t LastScore;
    uint32_t HeldHiScore;
    std::optional<uint32_t> FileHiScore;
    std::string ScoreDigits, HiScoreDigits;
    int LastColumn;  // of the best score's last digit
  };
  const Row Rows[] = {
      {"before the first game", 0, 0, std::nullopt, "000000", "000000", 18},
      {"after a game", 123, 0, 4567, "000123", "004567", 18},
      {"best score file missing", 55, 777, std::nullopt, "000055", "000777", 18},
      {"seven digits", 999999, 0, 1234567, "999999", "1234567", 19},
      // The best score goes to the padding as a signed number, as it always has.
      {"best score file of 2^32 - 1", 0, 0, 0xFFFFFFFFu, "000000", "0000-1", 18},
  };
  for (const Row& R : Rows) {
    // Without this, the file of an earlier row would still be there for a row that wants none.
    std::remove(HiScoreFileName);
    if (R.FileHiScore) WriteFileBytes(HiScoreFileName, LittleEndian(*R.FileHiScore));
    Score = R.LastScore;
    // A best score in the file replaces this one: 0 held and 4567 in the file show 004567. Without
    // a file the held 777 stays.
    HiScore = R.HeldHiScore;
    ShowIntroScreen();
    Engine->Update();
    ASSERT_NE(Intro(), nullptr) << R.Name;
    EXPECT_EQ(Intro()->Text.size(), 1280u) << R.Name;
    // The line is 12 characters long and starts in column 1, so its digits start in column 13: six
    // end in column 18 and seven in column 19.
    EXPECT_EQ(Cells(1, 10, 12 + R.ScoreDigits.size()), PlainLine(6) + R.ScoreDigits) << R.Name;
    EXPECT_EQ(Cells(1, 11, 12 + R.HiScoreDigits.size()), PlainLine(7) + R.HiScoreDigits) << R.Name;
    // Whole, however long: seven digits end in the row's last column.
    EXPECT_EQ(Cells(R.LastColumn, 11, 1), R.HiScoreDigits.substr(R.HiScoreDigits.size() - 1))
        << R.Name;
    // After column 19 the next cell would belong to row 12.
    if (R.LastColumn < 19) {
      EXPECT_EQ(Cells(R.LastColumn + 1, 11, 1), " ") << R.Name;
    }
    EXPECT_EQ(Cells(0, 12, 20), std::string(20, ' ')) << R.Name;
  }
}

TEST_F(IntroScreenTest, TheFirstScreenOfARunShowsNoScores) {
  // In this style the child runs the test program afresh instead of going on from a fork, so
  // values that earlier tests left in the globals do not reach it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a run of its own, which starts with the program's globals as they are at its start: no
  // game has been played and no best score loaded.
  EXPECT_EXIT(
      {
        ShowIntroScreen();
        Engine->Update();
        const std::string Shown = Cells(1, 10, 18) + "|" + Cells(1, 11, 18);
        if (Shown != PlainLine(6) + "000000|" + PlainLine(7) + "000000") {
          // The child's checks cannot fail the parent's test directly, so it reports through its
          // exit code and says here what it saw.
          std::fprintf(stderr, "the screen shows \"%s\"\n", Shown.c_str());
          std::exit(1);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(IntroScreenTest, ShowsTheScoresOfTheMoment) {
  // Score and HiScore as they are set before each frame, and the digits that frame shows.
  struct Row {
    int Frame;
    uint32_t FrameScore, FrameHiScore;
    std::string ScoreDigits, HiScoreDigits;
  };
  // Row 2 changes only the score and row 3 only the best score. Row 4 puts both back to 0, so
  // digits left from the frame before would show.
  const Row Rows[] = {
      {1, 7, 300, "000007", "000300"},           {2, 8, 300, "000008", "000300"},
      {3, 8, 4567, "000008", "004567"},          {4, 0, 0, "000000", "000000"},
      {5, 999999, 1234567, "999999", "1234567"},
  };
  Score = Rows[0].FrameScore;
  HiScore = Rows[0].FrameHiScore;
  ShowIntroScreen();
  for (const Row& R : Rows) {
    Score = R.FrameScore;
    HiScore = R.FrameHiScore;
    Engine->Update();
    ASSERT_NE(Intro(), nullptr) << "frame " << R.Frame;
    EXPECT_EQ(Cells(1, 10, 12 + R.ScoreDigits.size()), PlainLine(6) + R.ScoreDigits)
        << "frame " << R.Frame;
    EXPECT_EQ(Cells(1, 11, 12 + R.HiScoreDigits.size()), PlainLine(7) + R.HiScoreDigits)
        << "frame " << R.Frame;
  }
}

TEST_F(IntroScreenTest, SpaceBarStartsANewGame) {
  ShowIntroScreen();
  for (int Frame = 1; Frame <= 3; ++Frame) {
    Engine->Update();
    EXPECT_EQ(GameState, gsRunning) << "frame " << Frame;
  }
  // SDL 1.2 returns a pointer to its own key array, so writing to it looks like a held key without
  // any event.
  SDL_GetKeyState(nullptr)[SDLK_SPACE] = 1;
  Engine->Update();
  EXPECT_EQ(GameState, gsNewGame);
  // The press is used up: whatever reads the array next does not see the same press again.
  EXPECT_EQ(SDL_GetKeyState(nullptr)[SDLK_SPACE], 0);
}

TEST_F(IntroScreenTest, SpaceBarAlreadyDownStartsInTheFirstFrame) {
  SDL_GetKeyState(nullptr)[SDLK_SPACE] = 1;
  ShowIntroScreen();
  // Building the screen does not act on the key; the first Update does.
  EXPECT_EQ(GameState, gsRunning);
  Engine->Update();
  EXPECT_EQ(GameState, gsNewGame);
  EXPECT_EQ(SDL_GetKeyState(nullptr)[SDLK_SPACE], 0);
  // The frame is still drawn.
  const int FirstCell = CellIndexOf(PlainLine(0)[0]);
  EXPECT_EQ(PixelRgb(Screen, 5 * 16 + 8, 1 * 16 + 8), Shown(CellColour(FirstCell)));
  ASSERT_NE(Intro(), nullptr) << "the introduction stays until the next screen clears it";
}

}  // namespace
