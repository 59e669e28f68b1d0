/*
 * Turns the game's globals and the engine's sprites into one line of text a pass. The first
 * columns and the player are written each time; the other parts are compared with the text
 * remembered from the last call and written when they differ. Line must therefore be called once a
 * pass, in order, on one TPassDump for each replay.
 */
#include "tests/replay/pass_dump.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/sprite_engine.h"
#include "game/building/building_globals.h"
#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "tests/support/engine/sprites_of.h"
#include "tests/support/game/game_state_name.h"

namespace {

// Whole numbers as such; anything else with every digit, so no drift hides.
std::string Number(double Value) {
  char Text[32];
  // 12.0 gives "12" and 0.1 gives "0.10000000000000001". The bound keeps the cast within long
  // long, and infinities and NaN fail the test and go to the other branch.
  if (Value == std::trunc(Value) && std::fabs(Value) < 1e15) {
    std::snprintf(Text, sizeof Text, "%lld", static_cast<long long>(Value));
  } else {
    std::snprintf(Text, sizeof Text, "%.17g", Value);
  }
  return Text;
}

}  // namespace

std::string TPassDump::Line(int Pass) {
  using std::to_string;
  std::string Text = to_string(Pass) + " " + StateName(GameState) + " " + to_string(Score) + " " +
                     to_string(Lives) + " " + to_string(DoorsLeft) + " " + Number(ScrollX) + " " +
                     Number(LiftY) + " " + (InLift ? "1" : "0") + " " + to_string(Engine->Count);
  for (const TSprite* Player : SpritesOf("TPlayerSprite")) {
    Text += " P=" + Number(Player->X) + "," + Number(Player->Y) + "," + to_string(Player->Z) + "," +
            to_string(Player->AnimIndex) + "," + to_string(Player->Frame);
  }
  // LastHiScore starts empty and a number's text never is, so the first line has the best score.
  const std::string Best = to_string(HiScore);
  if (Best != LastHiScore) Text += " H=" + Best;
  LastHiScore = Best;
  std::string Logo;
  for (const TSprite* Sprite : SpritesOf("TLogo")) {
    Logo = to_string(Sprite->Visible) + "," + to_string(Sprite->AlphaOn) + "," +
           to_string(Sprite->Alpha);
  }
  if (Logo != LastLogo && !Logo.empty()) Text += " L=" + Logo;
  // Remembered even when empty: a logo that goes and comes back unchanged is written again.
  LastLogo = Logo;
  std::string Cabin;
  for (const TSprite* Sprite : SpritesOf("TAscensore")) Cabin += Number(Sprite->Y);
  if (Cabin != LastCabin && !Cabin.empty()) Text += " C=" + Cabin;
  LastCabin = Cabin;
  std::string Enemies;
  for (const TSprite* Enemy : SpritesOf("TEnemySprite")) {
    // Enemies at 10 and 20.5 give "10,20.5", in the order SpritesOf lists them.
    Enemies += (Enemies.empty() ? "" : ",") + Number(Enemy->X);
  }
  if (Enemies != LastEnemies && !Enemies.empty()) Text += " E=" + Enemies;
  LastEnemies = Enemies;
  return Text;
}
