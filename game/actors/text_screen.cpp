#include "game/actors/text_screen.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/zero_pad.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/game_state.h"

namespace {

// Padded, never cut, on purpose: a score of six digits or more makes the line
// longer than the 20 cells that show, and the lives drop out at the right. Written into
// Line's own buffer, which is kept from frame to frame.
void WriteScoreLine(std::string& Line) {
  Line.assign("score ");
  // Signed on purpose: a score of 2^31 or more shows a minus sign, as it always has.
  Line += ZeroPad(static_cast<int32_t>(Score), 5);
  Line += " lives ";
  Line += ZeroPad(Lives, 2);
}

}  // namespace

TSpriteSetup TTextScreen::Setup() {
  std::string Line;
  WriteScoreLine(Line);
  return TSpriteSetup{.FileName = GameDataDir + "char16x16.abk",
                      .Text = std::move(Line),
                      .Columns = 20,
                      .CellWidth = 16,
                      .CellHeight = 16,
                      .Transparent = true,
                      .Z = 90};
}

TTextScreen::TTextScreen() : TSprite(Setup()) {}

void TTextScreen::Move() { WriteScoreLine(Text); }
