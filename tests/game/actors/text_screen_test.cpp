/*
 * Checks the line of text that shows the score and the lives. The sprite reads the globals Score
 * and Lives when it is constructed and again in each engine update, so the tests set them first
 * and then compare Text or the pixels drawn.
 */
#include "game/actors/text_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/charset.h"
#include "engine/sprite_engine.h"
#include "game/main_loop/game_state.h"
#include "tests/support/engine/engine_test.h"
#include "tests/support/game/actor_fixtures.h"

namespace {

class TextScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteSolidCellsBank("char16x16.abk", 16, 16, CellColours(81));
  }
  void TearDown() override {
    // Both globals outlive the test, so they are put back for whatever runs next.
    Score = 0;
    Lives = 5;
    EngineTest::TearDown();
  }
};

TEST_F(TextScreenTest, StartsFromTheCurrentScoreAndLives) {
  struct Row {
    uint32_t RowScore;
    int32_t RowLives;
    std::string Expected;
  };
  // Five digits are a minimum width for the score: 1234 is padded to 01234, while 100000 keeps its
  // six digits and makes the text longer.
  for (const Row& R :
       {Row{0, 5, "score 00000 lives 05"}, Row{1234, 3, "score 01234 lives 03"},
        Row{99999, 1, "score 99999 lives 01"}, Row{100000, 5, "score 100000 lives 05"},
        Row{1234567, 2, "score 1234567 lives 02"},
        // A score of 2^31 or more goes to the padding as a signed number.
        Row{2147483648u, 5, "score -2147483648 lives 05"}}) {
    Score = R.RowScore;
    Lives = R.RowLives;
    TTextScreen Line;
    EXPECT_EQ(Line.Text, R.Expected) << "score " << R.RowScore;
    // The width stays at twenty cells of 16 pixels even when the text is longer.
    EXPECT_EQ(Line.Width, 320) << "score " << R.RowScore;
    EXPECT_EQ(Line.Height, 16) << "score " << R.RowScore;
    EXPECT_EQ(Line.X, 0);
    EXPECT_EQ(Line.Y, 0);
    EXPECT_EQ(Line.Z, 90);
  }
}

TEST_F(TextScreenTest, ShowsOnlyTheFirstTwentyCharacters) {
  Score = 100000;
  Lives = 5;
  TSprite* Line = Engine->AddSprite(std::make_unique<TTextScreen>(), "00Text");
  Engine->Update();
  // A six-digit score makes the text one character longer than the line can show.
  ASSERT_EQ(Line->Text.size(), 21u);
  EXPECT_EQ(Line->Image->w, 320);
  EXPECT_EQ(Line->Image->h, 16);
  // The twentieth cell holds the first digit of the lives; the 5 falls away.
  for (int Cell = 0; Cell < 20; ++Cell) {
    // Samples the middle of each 16-pixel cell, at x 8, 24 and so on up to 312.
    EXPECT_EQ(PixelRgb(Screen, Cell * 16 + 8, 8),
              AsShown(Screen, CellColour(CellIndexOf(Line->Text[static_cast<std::size_t>(Cell)]))))
        << "cell " << Cell;
  }
}

TEST_F(TextScreenTest, FollowsScoreAndLivesEveryFrame) {
  Score = 41;
  Lives = 2;
  TSprite* Line = Engine->AddSprite(std::make_unique<TTextScreen>(), "00Text");
  struct Row {
    int Frame;
    uint32_t RowScore;
    int32_t RowLives;
    std::string Expected;
  };
  for (const Row& R :
       {Row{1, 41, 2, "score 00041 lives 02"}, Row{2, 42, 2, "score 00042 lives 02"},
        Row{3, 42, 1, "score 00042 lives 01"}, Row{4, 123456, 1, "score 123456 lives 01"}}) {
    // The new values are set before the update and must show in that same frame, without a delay.
    Score = R.RowScore;
    Lives = R.RowLives;
    Engine->Update();
    EXPECT_EQ(Line->Text, R.Expected) << "frame " << R.Frame;
  }
}

}  // namespace
