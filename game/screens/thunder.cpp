#include "game/screens/thunder.h"

#include <string>

#include "game/main_loop/game_data_dir.h"

namespace {

constexpr int32_t FlashCells = 30;
constexpr std::size_t FrameStringLength = 50;
constexpr uint8_t LastTick = 110;

}  // namespace

TSpriteSetup TThunder::Setup() {
  // Six rows of five cells: the picture is 320 by 288.
  return TSpriteSetup{.FileName = GameDataDir + "Thunder.abk",
                      .Text = std::string(FlashCells, ' '),
                      .Columns = 5,
                      .CellWidth = 64,
                      .CellHeight = 48,
                      .Transparent = true,
                      .Z = 999};
}

TThunder::TThunder() : TSprite(Setup()) {
  FrameDelay = 10;
  // Played once, without a chain.
  TAnim& Flash = Anims[0];
  Flash.LastFrame = 11;
  // Three frames of cell 0, then cells 1 to 9 in turn, each filling the picture. Only the
  // first 30 characters land in it; the rest fall below and draw nothing.
  for (int Index = 0; Index < 3; ++Index) Flash.Frames[Index] = std::string(FrameStringLength, ' ');
  for (int Index = 3; Index <= 11; ++Index) {
    Flash.Frames[Index] = std::string(FrameStringLength, static_cast<char>('0' + Index - 3));
  }
  Redraw = true;
  Render();
}

void TThunder::Move() {
  ++Tick;
  // Dead in its 110th frame, on purpose: the last frame string (cell 9) is never shown
  // and the one before it stands 9 frames, not 10.
  if (Tick == LastTick) Kill();
  TSprite::Move();
}
