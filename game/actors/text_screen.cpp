#include "game/actors/text_screen.h"

#include <cstdint>
#include <string>

#include "engine/zero_pad.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/game_state.h"

namespace {

// Padded, never cut: a score of six digits or more makes the line longer than
// the 20 cells that show, and the lives drop out at the right. Written into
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
  TSpriteSetup Settings;
  Settings.FileName = GameDataDir + "char16x16.abk";
  WriteScoreLine(Settings.Text);
  Settings.Columns = 20;
  Settings.CellWidth = 16;
  Settings.CellHeight = 16;
  Settings.Transparent = true;
  Settings.X = 0;
  Settings.Y = 0;
  Settings.Z = 90;
  return Settings;
}

TTextScreen::TTextScreen() : TSprite(Setup()) {}

void TTextScreen::Move() { WriteScoreLine(Text); }
