/*
 * Tests the two halves of sprite collision: Collide, which searches the engine's sprite list for a
 * class name and reports the first live match, and PixelTest, which looks for a solid pixel shared
 * by two picture parts. The Collide cases are a table of small scenes described by Piece values;
 * Make() turns a piece into a sprite, and the engine holds the sprites in list order. The
 * PixelTest cases bypass the sprites and use surfaces of known memory layout, so that a read past
 * a row or a picture shows.
 */
#include "engine/collision.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sprite.h"
#include "engine/sprite_engine.h"
#include "tests/support/engine/engine_test.h"

namespace {

// Small sprite classes that answer to the names the player searches for; the
// lift door is a door that does not answer to the door's name.
class TestProbe : public TSprite {
 public:
  using TSprite::TSprite;
  const char* ClassName() const override { return "TProbe"; }
};

class TestDoor : public TSprite {
 public:
  using TSprite::TSprite;
  const char* ClassName() const override { return "TPorta"; }
};

class TestLiftDoor : public TestDoor {
 public:
  using TestDoor::TestDoor;
  // Inherits from the door, and its name begins with "TPorta", so a search by base class or by
  // prefix would find it where an exact match does not.
  const char* ClassName() const override { return "TPortaAscensore"; }
};

enum class Kind { Probe, Door, LiftDoor };

// A sprite of the fixture bank: cells 16 wide and 32 high, two to a row, so
// "  " is a 32 x 32 white block and "00  " is 32 x 64, magenta above white.
struct Piece {
  Kind Class;
  double X;
  double Y;
  // A character is one cell, with Columns cells to a row: "0 " is 32 x 32 with a magenta left half
  // and a white right half.
  const char* Text = "  ";
  bool Transparent = false;
  bool Dead = false;
  bool Visible = true;
  int Columns = 2;
};

Piece Probe(double X, double Y, const char* Text = "  ") { return {Kind::Probe, X, Y, Text}; }
Piece Door(double X, double Y, const char* Text = "  ") { return {Kind::Door, X, Y, Text}; }
Piece LiftDoor(double X, double Y) { return {Kind::LiftDoor, X, Y}; }
// Magenta is see-through.
Piece Keyed(Piece P) {
  P.Transparent = true;
  return P;
}
Piece Killed(Piece P) {
  // P is a copy, so Killed(Caller) leaves the Caller used by the other cases alive.
  P.Dead = true;
  return P;
}
Piece Hidden(Piece P) {
  P.Visible = false;
  return P;
}
// One cell to a row: "0" is 16 x 32.
Piece Narrow(Piece P) {
  P.Columns = 1;
  return P;
}

constexpr uint32_t White = 0xFFFFFF;    // cell ' '
constexpr uint32_t Magenta = 0xFF00FF;  // cell '0'
constexpr uint32_t Black = 0x000000;    // cell '1'

std::unique_ptr<TSprite> Make(const Piece& P) {
  const TSpriteSetup Setup{"gamedata/cells.abk", P.Text, P.Columns, 16, 32,
                           P.Transparent,        P.X,    P.Y,       0};
  std::unique_ptr<TSprite> Sprite;
  switch (P.Class) {
    case Kind::Probe:
      Sprite = std::make_unique<TestProbe>(Setup);
      break;
    case Kind::Door:
      Sprite = std::make_unique<TestDoor>(Setup);
      break;
    case Kind::LiftDoor:
      Sprite = std::make_unique<TestLiftDoor>(Setup);
      break;
  }
  Sprite->Render();
  Sprite->Dead = P.Dead;
  Sprite->Visible = P.Visible;
  return Sprite;
}

// Neither a list position used in the table nor -1, so it shows whether Collide wrote to the index
// without a find.
constexpr int32_t Untouched = 77;
constexpr int32_t NotFound = -1;
constexpr bool ByPixel = true;

struct CollideCase {
  const char* Name;
  std::vector<Piece> Sprites;
  int32_t Found;  // list position, or NotFound
  bool PixelPerfect = false;
  int Caller = 0;
  const char* Search = "TPorta";
};

using CollideTest = EngineTest;

TEST_F(CollideTest, FindsTheFirstLiveSpriteOfTheClassThatOverlaps) {
  WriteSolidCellsBank("cells.abk", 16, 32, {White, Magenta, Black});
  // A 32 x 32 block at 0, 0 covers pixels 0 to 31 on both axes, so a door at 32 or -32 only
  // touches it, and one at 31 or -31 shares a single column or row.
  const Piece Caller = Probe(0, 0);
  // Positions lose their fraction toward zero: -0.5 tests as 0, where rounding down to -1 would
  // overlap the door that ends at -1; -31.5 tests as -31, where -32 would miss. Near the 16-bit
  // limit, 32750 + 32 = 32782 must not wrap to a negative number. In the pixel cases the key's
  // colour counts as empty; without a key black does, yet black is solid once magenta is the key.
  const std::vector<CollideCase> Cases = {
      {"boxes at x 0 and 32 only touch", {Caller, Door(32, 0)}, NotFound},
      {"boxes at x 0 and 31 overlap", {Caller, Door(31, 0)}, 1},
      {"boxes at y 0 and 32 only touch", {Caller, Door(0, 32)}, NotFound},
      {"boxes at y 0 and -32 only touch", {Caller, Door(0, -32)}, NotFound},
      {"boxes at y 0 and 31 overlap", {Caller, Door(0, 31)}, 1},
      {"x 31.9 tests as 31", {Caller, Door(31.9, 0)}, 1},
      {"y 31.9 tests as 31", {Caller, Door(0, 31.9)}, 1},
      {"x -0.5 tests as 0", {Probe(-0.5, 0), Door(-32, 0)}, NotFound},
      {"x -31.5 tests as -31", {Caller, Door(-31.5, 0)}, 1},
      {"y -0.5 tests as 0", {Probe(0, -0.5), Door(0, -32)}, NotFound},
      {"the sums near the 16-bit edge do not wrap", {Probe(32750, 0), Door(32760, 0)}, 1},
      {"TPorta is not a lift door", {Caller, LiftDoor(0, 0)}, NotFound},
      {"TPorta passes a lift door by", {Caller, LiftDoor(0, 0), Door(0, 0)}, 2},
      {"the class name is matched with its case",
       {Caller, Door(0, 0)},
       NotFound,
       false,
       0,
       "TPORTA"},
      {"a sprite never finds itself", {Door(0, 0)}, NotFound, ByPixel},
      {"a sprite finds another of its class", {Door(0, 0), Door(10, 0)}, 1, ByPixel},
      {"a dead sprite is passed over", {Caller, Killed(Door(0, 0)), Door(5, 0)}, 2},
      {"a dead caller still searches", {Killed(Caller), Door(0, 0)}, 1, ByPixel},
      {"an invisible sprite is found", {Caller, Hidden(Door(0, 0))}, 1, ByPixel},
      {"the lower list position wins", {Caller, Door(10, 0), Door(0, 0)}, 1, ByPixel},
      {"a sprite before the caller wins", {Door(0, 0), Caller, Door(0, 0)}, 0, ByPixel, 1},
      {"by box, a magenta overlap counts", {Caller, Keyed(Door(16, 0, "0 "))}, 1},
      {"by pixel, a magenta overlap is passed over",
       {Caller, Keyed(Door(16, 0, "0 ")), Door(20, 0)},
       2,
       ByPixel},
      {"by pixel, one column at x 31", {Caller, Door(31, 0)}, 1, ByPixel},
      {"by pixel, one column at x -31", {Caller, Door(-31, 0)}, 1, ByPixel},
      {"by pixel, one row at y 31", {Caller, Door(0, 31)}, 1, ByPixel},
      {"by pixel, one row at y -31", {Caller, Door(0, -31)}, 1, ByPixel},
      {"by pixel, the caller's opaque right half overlaps",
       {Keyed(Probe(0, 0, "0 ")), Door(16, 0)},
       1,
       ByPixel},
      {"by pixel, the caller's magenta left half is empty",
       {Keyed(Probe(0, 0, "0 ")), Door(-16, 0)},
       NotFound,
       ByPixel},
      {"by pixel, the caller's opaque lower half overlaps",
       {Keyed(Probe(0, 0, "00  ")), Door(0, 32)},
       1,
       ByPixel},
      {"by pixel, the candidate's opaque right half overlaps",
       {Caller, Keyed(Door(-16, 0, "0 "))},
       1,
       ByPixel},
      {"by pixel, the candidate's opaque lower half overlaps",
       {Caller, Keyed(Door(0, -32, "00  "))},
       1,
       ByPixel},
      {"by pixel, the candidate's magenta upper half is empty",
       {Caller, Keyed(Door(0, 16, "00  "))},
       NotFound,
       ByPixel},
      // Only the overlap is read: reading on would run past the end of the smaller picture.
      {"by pixel, a see-through caller inside a wider candidate",
       {Keyed(Narrow(Probe(8, 0, "0"))), Door(0, 0)},
       NotFound,
       ByPixel},
      {"by pixel, a see-through caller inside a taller candidate",
       {Keyed(Probe(0, 16, "00")), Door(0, 0, "    ")},
       NotFound,
       ByPixel},
      {"by pixel, a see-through candidate inside a wider caller",
       {Caller, Keyed(Narrow(Door(8, 0, "0")))},
       NotFound,
       ByPixel},
      {"by pixel, a see-through candidate inside a taller caller",
       {Probe(0, 0, "    "), Keyed(Door(0, 16, "00"))},
       NotFound,
       ByPixel},
      {"by pixel, black without a colour key is empty",
       {Caller, Door(0, 0, "11")},
       NotFound,
       ByPixel},
      {"by pixel, black is opaque where magenta is the key",
       {Caller, Keyed(Door(0, 0, "11"))},
       1,
       ByPixel},
  };
  for (const CollideCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The expected positions count from 0, so the sprites of the last case must go first.
    Engine->ClearSprites();
    std::vector<TSprite*> Sprites;
    for (const Piece& P : Case.Sprites) Sprites.push_back(Engine->AddSprite(Make(P), "piece"));
    int32_t Index = Untouched;
    const bool Found = Sprites[static_cast<std::size_t>(Case.Caller)]->Collide(
        Case.Search, Case.PixelPerfect, Index);
    EXPECT_EQ(Found, Case.Found != NotFound);
    // On a miss the index must keep its old value, so a caller has to check the result before
    // using it.
    EXPECT_EQ(Index, Case.Found != NotFound ? Case.Found : Untouched);
  }
}

// A 2 x 2 picture of B bytes a pixel whose rows end exactly at the pitch and
// whose pixel memory ends with its last pixel, so a read beyond it is caught.
class ExactPicture {
 public:
  ExactPicture(int B, uint32_t Fill, uint32_t Key, int OddPixel, uint32_t OddValue)
      : Pixels(static_cast<std::size_t>(4 * B)) {
    // Pixels are numbered row by row, so 3 is the lower right one, the last in memory. Bytes go
    // lowest first: 0xF81F is stored as 1F F8.
    for (int i = 0; i < 4; ++i) {
      const uint32_t Value = i == OddPixel ? OddValue : Fill;
      for (int Byte = 0; Byte < B; ++Byte) {
        Pixels[static_cast<std::size_t>(i * B + Byte)] = static_cast<uint8_t>(Value >> 8 * Byte);
      }
    }
    // Indexed by bytes a pixel, 1 to 4; entry 0 is a filler, and one byte takes no masks because
    // it goes through a palette.
    static const Uint32 Masks[5][3] = {{},
                                       {0, 0, 0},
                                       {0xF800, 0x07E0, 0x001F},
                                       {0xFF0000, 0xFF00, 0xFF},
                                       {0xFF0000, 0xFF00, 0xFF}};
    Surface.reset(SDL_CreateRGBSurfaceFrom(Pixels.data(), 2, 2, 8 * B, 2 * B, Masks[B][0],
                                           Masks[B][1], Masks[B][2], 0));
    if (Surface && Key != 0) SDL_SetColorKey(Surface.get(), SDL_SRCCOLORKEY, Key);
  }

  SDL_Surface* Get() const { return Surface.get(); }

 private:
  // Declared before Surface, which uses this memory without a copy and so must be destroyed first.
  std::vector<uint8_t> Pixels;
  SurfacePtr Surface;
};

TEST(PixelTest, ReadsEachDepthsWholePixelAndNothingBeyondTheRow) {
  struct Row {
    int B;
    uint32_t Key;
    int OddPixel;  // the only pixel that is not the key, -1 for none
    SDL_Rect Part;
    bool Touch;
  };
  // The odd pixel differs from the key in its highest byte alone; the byte
  // after a three-byte key (the next row's first) is not part of it.
  const SDL_Rect Whole{0, 0, 2, 2};
  const SDL_Rect LastPixel{1, 1, 1, 1};
  const SDL_Rect FirstColumn{0, 0, 1, 2};
  std::vector<Row> Rows;
  for (const auto& [B, Key] : std::vector<std::pair<int, uint32_t>>{
           {1, 0x05}, {2, 0xF81F}, {3, 0xFF00FF}, {4, 0xFF00FF00}}) {
    // Pixel 3 lies at 1, 1: the whole picture and the last pixel contain it, while the first
    // column holds just pixels 0 and 2.
    Rows.push_back({B, Key, -1, Whole, false});
    Rows.push_back({B, Key, 3, Whole, true});
    Rows.push_back({B, Key, 3, LastPixel, true});
    Rows.push_back({B, Key, 3, FirstColumn, false});
  }
  for (const Row& R : Rows) {
    SCOPED_TRACE(::testing::Message() << R.B << " bytes a pixel, odd pixel " << R.OddPixel
                                      << ", part at " << R.Part.x << "," << R.Part.y);
    // Flips the top bit of the highest byte: for 2 bytes 0xF81F becomes 0x781F, for 3 bytes
    // 0xFF00FF becomes 0x7F00FF. A comparison of the lower bytes alone would take it for the key.
    const uint32_t Odd = R.Key ^ uint32_t { 0x80 } << 8 * (R.B - 1);
    const ExactPicture Keyed(R.B, R.Key, R.Key, R.OddPixel, Odd);
    // All bits of the depth are set, such as 0xFFFF for 2 bytes, and there is no key, so whether
    // the two touch depends on the keyed picture alone.
    const ExactPicture Opaque(R.B, 0xFFFFFFFF >> (32 - 8 * R.B), 0, -1, 0);
    ASSERT_NE(Keyed.Get(), nullptr) << SDL_GetError();
    ASSERT_NE(Opaque.Get(), nullptr) << SDL_GetError();
    ASSERT_EQ(Keyed.Get()->pitch, 2 * R.B);
    // The last four numbers place the two parts' corners, here on the same point. Swapping the
    // pictures checks both argument positions.
    EXPECT_EQ(PixelTest(Keyed.Get(), R.Part, Opaque.Get(), Whole, 0, 0, 0, 0), R.Touch);
    EXPECT_EQ(PixelTest(Opaque.Get(), Whole, Keyed.Get(), R.Part, 0, 0, 0, 0), R.Touch);
    // The part placed where it lies in its picture, over the same pixels of the other.
    EXPECT_EQ(PixelTest(Keyed.Get(), R.Part, Opaque.Get(), Whole, R.Part.x, R.Part.y, 0, 0),
              R.Touch);
    EXPECT_EQ(PixelTest(Opaque.Get(), Whole, Keyed.Get(), R.Part, 0, 0, R.Part.x, R.Part.y),
              R.Touch);
  }
}

TEST(PixelTest, ReadsEachRowAtThePicturesPitch) {
  // Three 16-bit pixels a row: SDL pads each row to 8 bytes, and the padding is not a pixel.
  const SurfacePtr SeeThrough(SDL_CreateRGBSurface(0, 3, 2, 16, 0xF800, 0x07E0, 0x001F, 0));
  const SurfacePtr Opaque(SDL_CreateRGBSurface(0, 3, 2, 16, 0xF800, 0x07E0, 0x001F, 0));
  ASSERT_NE(SeeThrough, nullptr) << SDL_GetError();
  ASSERT_NE(Opaque, nullptr) << SDL_GetError();
  // Three pixels take 6 bytes. With 6 as the row step, row 1 would begin in the zero padding of
  // row 0, which is neither picture's key, and a touch would be reported.
  ASSERT_EQ(SeeThrough->pitch, 8);
  SDL_FillRect(SeeThrough.get(), nullptr, 0xF81F);
  SDL_SetColorKey(SeeThrough.get(), SDL_SRCCOLORKEY, 0xF81F);
  SDL_FillRect(Opaque.get(), nullptr, 0xFFFF);
  // A key that no pixel has, nor the padding (0): read as pixels, the padding of both would touch.
  SDL_SetColorKey(Opaque.get(), SDL_SRCCOLORKEY, 0x0821);
  const SDL_Rect Whole{0, 0, 3, 2};
  EXPECT_FALSE(PixelTest(SeeThrough.get(), Whole, Opaque.get(), Whole, 0, 0, 0, 0));
  EXPECT_FALSE(PixelTest(Opaque.get(), Whole, SeeThrough.get(), Whole, 0, 0, 0, 0));
}

TEST(PixelTest, PicturesOfOtherDepthsNeverTouch) {
  // No key is set, so 0xFF bytes read as pixels would count as solid and touch. The 64 bytes cover
  // the largest case, 2 rows of 2 pixels of 5 bytes.
  std::vector<uint8_t> Pixels(64, 0xFF);
  struct Row {
    const char* Name;
    int B1;
    int B2;
  };
  // Depths 0 and 5 agree with each other but are out of range; 2 and 4 are in range but unequal.
  for (const Row& R : {Row{"0 bytes a pixel", 0, 0}, Row{"5 bytes a pixel", 5, 5},
                       Row{"2 against 4 bytes a pixel", 2, 4}}) {
    SCOPED_TRACE(R.Name);
    // The empty braces zero the fields not set below, the colour key among them.
    SDL_PixelFormat Format1{};
    SDL_PixelFormat Format2{};
    Format1.BytesPerPixel = static_cast<Uint8>(R.B1);
    Format2.BytesPerPixel = static_cast<Uint8>(R.B2);
    SDL_Surface S1{};
    SDL_Surface S2{};
    S1.format = &Format1;
    S2.format = &Format2;
    S1.w = S2.w = 2;
    S1.h = S2.h = 2;
    S1.pitch = static_cast<Uint16>(2 * R.B1);
    S2.pitch = static_cast<Uint16>(2 * R.B2);
    S1.pixels = S2.pixels = Pixels.data();
    const SDL_Rect Whole{0, 0, 2, 2};
    EXPECT_FALSE(PixelTest(&S1, Whole, &S2, Whole, 0, 0, 0, 0));
  }
}

}  // namespace
