/*
 * Checks that the texts for a failed open and a failed create put the file name in double quotes,
 * for both the settings and the high score file.
 */
#include "game/records/file_failure_text.h"

#include <gtest/gtest.h>

#include <string>

#include "game/records/hi_score.h"
#include "game/records/settings.h"

TEST(FileFailureText, NamesTheFileInQuotes) {
  struct Row {
    // A function pointer lets one loop test both functions.
    std::string (*Text)(std::string_view);
    const char* FileName;
    const char* Expected;
  };
  for (const Row& R :
       {Row{OpenFailureText, SettingsFileName, "Unable to open file \"setting.dat\""},
        Row{OpenFailureText, HiScoreFileName, "Unable to open file \"hiscore1.dat\""},
        Row{CreateFailureText, SettingsFileName, "Unable to create file \"setting.dat\""},
        Row{CreateFailureText, HiScoreFileName, "Unable to create file \"hiscore1.dat\""}}) {
    EXPECT_EQ(R.Text(R.FileName), R.Expected);
  }
}
