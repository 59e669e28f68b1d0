#include "engine/sprite.h"

#include <cassert>
#include <stdexcept>

#include "engine/blit.h"
#include "engine/charset.h"
#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"

TAnim MakeAnim(std::initializer_list<const char*> FrameTexts, bool Loop, int8_t LoopFrame,
               bool Chain, int8_t NextAnim) {
  assert(FrameTexts.size() > 0 && FrameTexts.size() <= 127);
  TAnim Anim;
  std::size_t Index = 0;
  for (const char* Text : FrameTexts) Anim.Frames[Index++] = Text;
  Anim.LastFrame = static_cast<int8_t>(FrameTexts.size() - 1);
  Anim.Loop = Loop;
  Anim.LoopFrame = LoopFrame;
  Anim.Chain = Chain;
  Anim.NextAnim = NextAnim;
  return Anim;
}

TSprite::TSprite(const TSpriteSetup& Setup)
    : FileName(Setup.FileName),
      CellWidth(Setup.CellWidth),
      CellHeight(Setup.CellHeight),
      Text(Setup.Text),
      Columns(Setup.Columns),
      X(Setup.X),
      Y(Setup.Y),
      Z(Setup.Z),
      Transparent(Setup.Transparent) {
  LoadBank(FileName);
  ID = ZeroPad(Engine->NextSerial, 4);
  Serial = Engine->NextSerial;
  ColumnsUsed = Columns != 0 ? Columns : static_cast<int32_t>(Text.size());
  if (ColumnsUsed <= 0) {
    throw std::runtime_error(FileName + ": a sprite needs a cell text or a column count");
  }
  Width = CellWidth * ColumnsUsed;
  // A last row that is not full does not count; no full row at all gives 8 pixels.
  Height = static_cast<int32_t>(Text.size()) / ColumnsUsed * CellHeight;
  if (Height == 0) Height = 8;
  Image.reset(SDL_CreateRGBSurface(SDL_ANYFORMAT, Width, Height, 16, 0, 0, 0, 0));
  if (!Image) {
    throw std::runtime_error(FileName + ": cannot make a sprite picture of " +
                             std::to_string(Width) + "x" + std::to_string(Height) + ": " +
                             SDL_GetError());
  }
  if (Transparent) {
    SDL_SetColorKey(Image.get(), SDL_SRCCOLORKEY, SDL_MapRGB(Image->format, 255, 0, 255));
  }
  ++Engine->NextSerial;
}

void TSprite::Kill() { Dead = true; }

void TSprite::Move() {
  assert(AnimIndex >= 0 && AnimIndex < static_cast<int>(Anims.size()));
  Text = Anims[AnimIndex].Frames[static_cast<uint8_t>(Frame)];
  // An 8-bit counter on purpose: with a FrameDelay of 0 it has to wrap all the way round.
  FrameTick = static_cast<int8_t>(FrameTick + 1);
  if (FrameTick == FrameDelay) {
    FrameTick = 0;
    Frame = static_cast<int8_t>(Frame + 1);
  }
  const TAnim& Anim = Anims[AnimIndex];
  if (Frame > Anim.LastFrame) {
    if (Anim.Loop) {
      Frame = Anim.LoopFrame;
    } else {
      Frame = 0;
      if (Anim.Chain) AnimIndex = Anim.NextAnim;
    }
  }
}

void TSprite::Render() {
  // The cell's place in Image moves on a column at a time: no division per cell.
  int32_t Column = 0;
  int64_t TargetX = 0;
  int64_t TargetY = 0;
  const TCellBlits Cells(BankSurface.get(), Image.get(), CellWidth, CellHeight);
  for (const char Character : Text) {
    // Rows only grow: a row below Image, and every one after it, is clipped away whole.
    if (TargetY >= Height) break;
    const int Cell = CellIndexOf(Character);
    const int64_t SourceX = int64_t{Cell} * CellWidth;
    // Cells wholly off either picture would be clipped away; skipping them also
    // keeps the coordinates inside the 16-bit rectangle fields.
    if (Cell >= 0 && SourceX < BankSurface->w && TargetX < Width) {
      SDL_Rect Source{static_cast<Sint16>(SourceX), 0, static_cast<Uint16>(CellWidth),
                      static_cast<Uint16>(CellHeight)};
      SDL_Rect Target{static_cast<Sint16>(TargetX), static_cast<Sint16>(TargetY),
                      static_cast<Uint16>(CellWidth), static_cast<Uint16>(CellHeight)};
      // A cell wholly inside both pictures has nothing to clip.
      if (SourceX + CellWidth <= BankSurface->w && CellHeight <= BankSurface->h &&
          TargetX + CellWidth <= Width && TargetY + CellHeight <= Height) {
        Cells.Within(static_cast<int>(SourceX), static_cast<int>(TargetX),
                     static_cast<int>(TargetY));
      } else {
        Blit(BankSurface.get(), &Source, Image.get(), &Target);
      }
    }
    if (++Column == ColumnsUsed) {
      Column = 0;
      TargetX = 0;
      TargetY += CellHeight;
    } else {
      TargetX += CellWidth;
    }
  }
}

void TSprite::AfterMove() {}
