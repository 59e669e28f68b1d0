#include <gtest/gtest.h>

#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "tools/scrambler/game_texts.h"

// The texts built into the game are those of assets/texts/, scrambled and escaped
// by the build and given back by Descramble.
TEST(StoredTexts, DescrambleToTheirSources) {
  const TGameTexts Plain = ReadPlainTexts(SNORL_TEXTS_DIR);
  EXPECT_EQ(Descramble(DescrambleKey, InfoText), Plain.Info);
  EXPECT_EQ(Descramble(DescrambleKey, WindowCaption), Plain.Caption);
  for (size_t k = 0; k < IntroLines.size(); ++k) {
    EXPECT_EQ(Descramble(DescrambleKey, IntroLines[k]), Plain.IntroLines[k]) << "line " << k;
  }
}
