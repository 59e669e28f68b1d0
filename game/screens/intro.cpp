#include "game/screens/intro.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/zero_pad.h"
#include "game/main_loop/game_data_dir.h"
#include "game/main_loop/game_state.h"
#include "game/records/descramble.h"
#include "game/records/hi_score.h"
#include "game/records/scrambled_texts.h"

namespace {

constexpr int32_t GridColumns = 20;
// 64 rows, of which the play area shows the first 16.
constexpr std::size_t GridCells = 1280;

struct TLinePlace {
  int32_t Column;
  int32_t Row;
};

constexpr std::array<TLinePlace, 10> LinePlaces{
    {{5, 1}, {2, 2}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 10}, {1, 11}, {1, 13}, {11, 14}}};
constexpr std::size_t ScoreLine = 6;
constexpr std::size_t HiScoreLine = 7;

}  // namespace

TSpriteSetup TIntro::Setup() {
  return TSpriteSetup{.FileName = GameDataDir + "char16x16.abk",
                      .Text = std::string(GridCells, ' '),
                      .Columns = GridColumns,
                      .CellWidth = 16,
                      .CellHeight = 16};
}

TIntro::TIntro() : TSprite(Setup()) {
  for (std::size_t Line = 0; Line < Lines.size(); ++Line) {
    Lines[Line] = Descramble(DescrambleKey, IntroLines[Line]);
  }
}

void Overwrite(std::string& Text, const std::string& Piece, std::size_t N) {
  Text.replace(std::min(N, Text.size()), Piece.size(), Piece);
}

int32_t TIntro::CellIndex(int32_t Column, int32_t Row) const { return Row * Columns + Column; }

void TIntro::Move() {
  // The whole grid is written again every frame: the scores shown are those of the moment.
  for (std::size_t Line = 0; Line < Lines.size(); ++Line) {
    std::string Piece = Lines[Line];
    // Signed on purpose: a score of 2^31 or more shows a minus sign, as it always has.
    if (Line == ScoreLine) Piece += ZeroPad(static_cast<int32_t>(Score), 6);
    if (Line == HiScoreLine) Piece += ZeroPad(static_cast<int32_t>(HiScore), 6);
    const TLinePlace& Place = LinePlaces[Line];
    Overwrite(Text, Piece, static_cast<std::size_t>(CellIndex(Place.Column, Place.Row)));
  }
  Uint8* Keys = SDL_GetKeyState(nullptr);
  if (Keys[SDLK_SPACE] == 1) {
    // Released until SDL sees the key pressed again: the new game's player must not take
    // this press for its own.
    Keys[SDLK_SPACE] = 0;
    GameState = gsNewGame;
  }
}
