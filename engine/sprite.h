#pragma once

#include <SDL/SDL.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/sdl_ptr.h"

// One animation: frame strings shown in turn, each a cell text.
struct TAnim {
  int8_t LastFrame = 0;
  std::array<std::string, 256> Frames;
  bool Loop = false;
  int8_t LoopFrame = 0;
  bool Chain = false;
  int8_t NextAnim = 0;
};

// An animation of these frame strings, from index 0 on (LastFrame: the last
// one's index), with its loop and chain settings.
TAnim MakeAnim(std::initializer_list<const char*> FrameTexts, bool Loop, int8_t LoopFrame,
               bool Chain = false, int8_t NextAnim = 0);

// The settings a sprite class decides before the base construction reads them.
struct TSpriteSetup {
  std::string FileName;
  std::string Text;
  int32_t Columns = 0;
  int32_t CellWidth = 0;
  int32_t CellHeight = 0;
  bool Transparent = false;
  double X = 0;
  double Y = 0;
  int32_t Z = 0;
};

// Base of everything on the screen: a bank picture cut into cells, and a cell
// text naming which cells make up the sprite's own picture.
class TSprite {
 public:
  // Loads the bank, numbers the sprite from the engine's counter and makes its
  // picture. Throws BankError (naming the file) or std::runtime_error; a sprite
  // whose construction fails uses up no number.
  explicit TSprite(const TSpriteSetup& Setup);
  virtual ~TSprite() = default;
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // The exact class name, matched by the collision search.
  virtual const char* ClassName() const { return "TSprite"; }

  virtual void Kill();
  // The animation step; the game's classes replace it and may call it.
  virtual void Move();
  virtual void Render();
  virtual void AfterMove();
  // Whether a live sprite of exactly the class ClassName, other than this one,
  // overlaps this sprite's box (and with PixelPerfect, its opaque pixels too).
  // The first in list order wins: Index becomes its place in the engine's list.
  // When none is found, Index is left as it was.
  virtual bool Collide(const std::string& ClassName, bool PixelPerfect, int32_t& Index);

  void LoadBank(const std::string& BankFileName);

  std::string FileName;
  std::string ID;
  int32_t CellWidth = 0;
  int32_t CellHeight = 0;
  int8_t Frame = 0;
  int8_t FrameDelay = 0;
  int8_t FrameTick = 0;
  int8_t AnimIndex = 0;
  std::array<TAnim, 6> Anims;
  std::array<int32_t, 9> BankHeader{};
  SurfacePtr BankSurface;
  SurfacePtr Image;
  SDL_Rect LastRect{};
  int32_t Serial = 0;
  std::string Text;
  int32_t Columns = 0;
  int32_t ColumnsUsed = 0;
  double X = 0;
  double Y = 0;
  int32_t Z = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  // Every sprite starts alive, visible, opaque and restored only where it moved;
  // a class that wants otherwise changes that after the base construction.
  bool Dead = false;
  bool Transparent = false;
  bool Redraw = false;
  bool Visible = true;
  bool AlphaOn = false;
  uint8_t Alpha = 255;
};
