/*
 * Builds small scenes of solid 8 by 8 blocks, runs the engine one Update at a time and reads
 * pixels back from Screen to see what was restored, removed and drawn. The fixture writes the
 * block bank and takes a yellow screen as the background, so yellow marks a place that was erased
 * or left alone. Sprites act through scripts run in the engine's move pass, and a script keyed on
 * the move count makes one frame differ from the next.
 */
#include "engine/sprite_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/engine/engine_test.h"
#include "tools/bank_writer/bank_writer.h"

namespace {

// Written as 0xRRGGBB with each channel 0 or 255, so the colours come back unchanged from a 16-bit
// screen and can be compared exactly.
constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, Magenta = 0xFF00FF;
constexpr uint32_t Backdrop = 0xFFFF00, White = 0xFFFFFF;

// A sprite whose Move runs a script given by the test.
class ScriptedSprite : public TSprite {
 public:
  ScriptedSprite(const TSpriteSetup& Setup, std::function<void(ScriptedSprite&)> MoveScript)
      : TSprite(Setup), Script(std::move(MoveScript)) {}
  const char* ClassName() const override { return "ScriptedSprite"; }
  // Does not call TSprite::Move, so no animation step replaces Text behind the script's back.
  // Moves goes up first: a script sees 1 in its first frame. An empty Script is skipped, because
  // calling an empty std::function throws.
  void Move() override {
    ++Moves;
    if (Script) Script(*this);
  }
  int Moves = 0;
  std::function<void(ScriptedSprite&)> Script;
};

// 8 by 8 cells: " " red, "0" green, "1" blue, "2" magenta (see-through).
TSpriteSetup Block(double X, double Y, int32_t Z = 0, const std::string& Text = " ") {
  return TSpriteSetup{.FileName = "gamedata/blocks.abk",
                      .Text = Text,
                      .CellWidth = 8,
                      .CellHeight = 8,
                      .Transparent = true,
                      .X = X,
                      .Y = Y,
                      .Z = Z};
}

// Without an Area the fill covers the surface's whole clip rectangle. SDL clips a given Area too
// and writes the result back into it.
void Fill(SDL_Surface* Surface, uint32_t Rgb, SDL_Rect* Area = nullptr) {
  SDL_FillRect(Surface, Area,
               SDL_MapRGB(Surface->format, Rgb >> 16, (Rgb >> 8) & 0xFF, Rgb & 0xFF));
}

class SpriteEngineTest : public EngineTest {
 protected:
  // The base set-up comes first, since UseBackdrop needs both Screen and Engine. The bank file has
  // to exist before a test constructs its first Block.
  void SetUp() override {
    EngineTest::SetUp();
    WriteSolidCellsBank("blocks.abk", 8, 8, {Red, Green, Blue, Magenta});
    UseBackdrop(Backdrop);
  }

  // Paints the screen and takes it as the new background.
  void UseBackdrop(uint32_t Rgb) {
    // The fill must come before ClearSprites, which copies the screen as it stands at that moment.
    // Sprites added earlier are gone afterwards.
    Fill(Screen, Rgb);
    Engine->ClearSprites();
  }

  // The engine takes ownership, so the returned pointer is borrowed: read it only while the sprite
  // is still in the list. After the Update that removes a killed sprite it must not be used.
  ScriptedSprite* Add(const TSpriteSetup& Setup, std::function<void(ScriptedSprite&)> Script = {},
                      const std::string& Id = "sprite") {
    return static_cast<ScriptedSprite*>(
        Engine->AddSprite(std::make_unique<ScriptedSprite>(Setup, std::move(Script)), Id));
  }

  uint32_t At(int X, int Y) const { return PixelRgb(Screen, X, Y); }
};

}  // namespace

TEST_F(SpriteEngineTest, SpriteAddedDuringTheMovePassIsMovedRenderedAndDrawnInThatFrame) {
  std::string IdAtFirstMove;
  ScriptedSprite* Child = nullptr;
  Add(Block(0, 0), [&](ScriptedSprite& Parent) {
    // The script runs in each frame the parent is moved; without this guard each of them would add
    // another child.
    if (Parent.Moves != 1) return;
    Child = Add(
        Block(40, 40, 0, "1"),
        [&](ScriptedSprite& Self) {
          // Reads the ID from inside the move, which shows that it was assigned before the new
          // sprite was first moved. The reference names the test's own string, so it stays valid
          // after the parent's script has returned.
          if (Self.Moves == 1) IdAtFirstMove = Self.ID;
        },
        "child");
  });
  Engine->Update();
  ASSERT_NE(Child, nullptr);
  EXPECT_EQ(Child->Moves, 1);
  EXPECT_EQ(IdAtFirstMove, "child");
  EXPECT_EQ(Engine->Count, 2);
  EXPECT_EQ(At(44, 44), Blue) << "rendered (cell 2) and drawn in the frame it was added";
}

TEST_F(SpriteEngineTest, KilledSpritesGoBeforeDrawingAndTheirPlaceShowsTheBackground) {
  // Frame 1 draws the green block. In frame 2 the script kills the sprite during the move pass, so
  // the same Update has to remove it and restore its 8 by 8 place.
  ScriptedSprite* Doomed = Add(Block(10, 10, 0, "0"), [](ScriptedSprite& Self) {
    if (Self.Moves == 2) Self.Kill();
  });
  Engine->Update();
  EXPECT_EQ(At(12, 12), Green);
  EXPECT_EQ(Doomed->Moves, 1);
  Engine->Update();
  EXPECT_EQ(Engine->Count, 0);
  EXPECT_EQ(At(12, 12), Backdrop);
}

// The red block covers x 0 to 7 and the green one x 4 to 11. Pixel x 6 lies in both and x 10 in
// the green one alone, so after the kill the first must be red again and the second backdrop.
// Erasing after the red block was drawn would leave a hole at x 6.
TEST_F(SpriteEngineTest, AKilledSpriteIsErasedBeforeTheSpriteItOverlappedIsDrawn) {
  Add(Block(0, 0, 0, " "));
  Add(Block(4, 0, 10, "0"), [](ScriptedSprite& Self) {
    if (Self.Moves == 2) Self.Kill();
  });
  Engine->Update();
  ASSERT_EQ(At(6, 3), Green);
  Engine->Update();
  EXPECT_EQ(At(6, 3), Red) << "the red sprite, drawn again over the erased place";
  EXPECT_EQ(At(10, 3), Backdrop);
}

TEST_F(SpriteEngineTest, ASpriteKilledEarlierInTheFrameIsNotMoved) {
  // Sprites of the game only ever kill themselves; the engine still passes a dead one by.
  ScriptedSprite* Victim = nullptr;
  int VictimMoves = 0;
  // Captures the variable Victim, not its value: it is still null here and is set by the next
  // statement, before Update runs the script. This sprite is added first and so moves first, which
  // makes the victim already dead when its turn comes.
  Add(Block(0, 0), [&](ScriptedSprite&) { Victim->Kill(); });
  Victim = Add(Block(20, 20, 0, "0"), [&](ScriptedSprite&) { ++VictimMoves; });
  Engine->Update();
  EXPECT_EQ(VictimMoves, 0);
  EXPECT_EQ(Engine->Count, 1);
  EXPECT_EQ(At(22, 22), Backdrop) << "never drawn";
}

// Three dead sprites in a row catch a removal loop that steps on after taking one out: the next
// sprite slides into the freed index and would be passed over, leaving dead2 in the list. The
// survivors must also keep their order.
TEST_F(SpriteEngineTest, NeighbouringDeadSpritesAllGoInOneFrame) {
  auto KillSelf = [](ScriptedSprite& Self) { Self.Kill(); };
  Add(Block(0, 0), {}, "keep1");
  Add(Block(0, 0), KillSelf, "dead1");
  Add(Block(0, 0), KillSelf, "dead2");
  Add(Block(0, 0), KillSelf, "dead3");
  Add(Block(0, 0), {}, "keep2");
  Engine->Update();
  ASSERT_EQ(Engine->Count, 2);
  EXPECT_EQ(Engine->List->GetSprite(0)->ID, "keep1");
  EXPECT_EQ(Engine->List->GetSprite(1)->ID, "keep2");
}

// White is painted straight onto the screen and is not part of the stored background. Had the
// removal copied the background over the sprite's place at 0, 0, pixel 1, 1 would be yellow again.
TEST_F(SpriteEngineTest, ASpriteNeverDrawnRestoresNothingWhenRemoved) {
  ScriptedSprite* Hidden = Add(Block(0, 0), [](ScriptedSprite& Self) { Self.Kill(); });
  Hidden->Visible = false;
  SDL_Rect Corner{0, 0, 4, 4};
  Fill(Screen, White, &Corner);
  Engine->Update();
  EXPECT_EQ(At(1, 1), White);
}

TEST_F(SpriteEngineTest, OldRectanglesAreRestoredOnlyWhenTheRulesSaySo) {
  // Frame 1 draws a red block; frame 2 turns it see-through (magenta). Where the
  // old rectangle is not restored, the red of frame 1 shows through.
  struct Case {
    const char* Name;
    double X;
    bool Redraw;
    bool FullScreen;
    uint32_t Expected;
    // Stands last with a default so that only the rows about y need to give it.
    double Y = 20;
  };
  for (const Case& C : {Case{"window, whole position, still", 20, false, false, Red},
                        Case{"window, Redraw set", 20, true, false, Backdrop},
                        Case{"window, fractional position", 20.5, false, false, Backdrop},
                        Case{"window, cut at the left edge", -2, false, false, Backdrop},
                        Case{"window, fractional y", 20, false, false, Backdrop, 20.5},
                        Case{"window, cut at the top edge", 20, false, false, Backdrop, -2},
                        Case{"full screen, still", 20, false, true, Backdrop}}) {
    SCOPED_TRACE(C.Name);
    // The full-screen offsets centre the 320 by 256 play area: (640 - 320) / 2 = 160 and (480 -
    // 256) / 2 = 112.
    if (C.FullScreen) {
      OpenScreen(640, 480, 16, SDL_FULLSCREEN);
      ScreenOffsetX = 160;
      ScreenOffsetY = 112;
    } else {
      OpenScreen(320, 256, 16);
      ScreenOffsetX = ScreenOffsetY = 0;
    }
    WriteSolidCellsBank("blocks.abk", 8, 8, {Red, Green, Blue, Magenta});
    UseBackdrop(Backdrop);
    // The second text selects the magenta cell, which is the colour key, so frame 2 draws no pixel
    // of its own. What the screen then shows depends on the restore alone.
    ScriptedSprite* Sprite =
        Add(Block(C.X, C.Y), [](ScriptedSprite& Self) { Self.Text = Self.Moves == 1 ? " " : "2"; });
    Sprite->Redraw = C.Redraw;
    Engine->Update();
    // Follows the engine's own cut towards zero, then goes 3 pixels into the block. For x 20.5
    // that gives 23; for x -2 it gives 1, inside the part that is still on the screen.
    const int PixelX = static_cast<int>(C.X) + 3 + ScreenOffsetX;
    const int PixelY = static_cast<int>(C.Y) + 3 + ScreenOffsetY;
    ASSERT_EQ(At(PixelX, PixelY), Red);
    Engine->Update();
    EXPECT_EQ(At(PixelX, PixelY), C.Expected);
  }
  // The offsets are globals, and the last row would otherwise leave 160 and 112 behind.
  ScreenOffsetX = ScreenOffsetY = 0;
}

TEST_F(SpriteEngineTest, EveryOldRectangleIsRestoredBeforeAnySpriteIsDrawn) {
  // The green sprite leaves the place where it covered part of the red one, which stands still
  // and is drawn first: restoring that place after the red was drawn would cut it.
  Add(Block(0, 0, 0, " "));
  Add(Block(4, 0, 10, "0"), [](ScriptedSprite& Self) {
    // X changes in the move pass, before the restore, so the old place at x 4 to 11 can no longer
    // be worked out from X. The engine has to go by the rectangle recorded when it last drew the
    // sprite.
    if (Self.Moves == 2) Self.X = 40;
  });
  Engine->Update();
  ASSERT_EQ(At(6, 3), Green);
  Engine->Update();
  EXPECT_EQ(At(6, 3), Red);
  EXPECT_EQ(At(10, 3), Backdrop);
  EXPECT_EQ(At(42, 3), Green);
}

TEST_F(SpriteEngineTest, AnInvisibleSpriteKeepsItsRectangleAndIsErasedWhenItMoves) {
  ScriptedSprite* Sprite = Add(Block(10, 10));
  Engine->Update();
  ASSERT_EQ(At(12, 12), Red);
  // A copy, because the next Update could change LastRect in place.
  const SDL_Rect Drawn = Sprite->LastRect;
  Sprite->Visible = false;
  Engine->Update();
  EXPECT_EQ(At(12, 12), Red) << "not moved, not restored";
  EXPECT_EQ(Sprite->LastRect.x, Drawn.x);
  EXPECT_EQ(Sprite->LastRect.w, Drawn.w);
  // Moving is what triggers the restore here: the old rectangle at x 10 is erased although the
  // sprite stays invisible and nothing is drawn at x 50.
  Sprite->X = 50;
  Engine->Update();
  EXPECT_EQ(At(12, 12), Backdrop) << "its old picture is erased";
  EXPECT_EQ(At(52, 12), Backdrop) << "and it is not drawn";
}

TEST_F(SpriteEngineTest, ARestoreKeepsThePartItCopied) {
  // An invisible sprite is not drawn again, so its rectangle is what the restore copied: under a
  // clip area set since it was drawn, the part inside it.
  ScriptedSprite* Sprite = Add(Block(10, 10));
  Engine->Update();
  Sprite->Visible = false;
  Sprite->X = 50;
  // The arguments are x, y, width and height. The block was drawn at x 10 to 17; cut at 12, x 12
  // to 17 remains, which is 6 wide, while all 8 rows lie inside.
  Engine->SetClipArea(12, 0, 100, 100);
  Engine->Update();
  EXPECT_EQ(Sprite->LastRect.x, 12);
  EXPECT_EQ(Sprite->LastRect.y, 10);
  EXPECT_EQ(Sprite->LastRect.w, 6);
  EXPECT_EQ(Sprite->LastRect.h, 8);
  EXPECT_EQ(At(11, 12), Red) << "outside the clip area nothing is restored";
  EXPECT_EQ(At(12, 12), Backdrop);
}

// A higher Z is nearer the viewer. Green covers x 0 to 7, red 2 to 9 and blue 4 to 11, so x 7 lies
// under all three, x 9 under red and blue, and x 11 under blue alone. The list is read after the
// frame to show that sorting for drawing leaves the creation order intact.
TEST_F(SpriteEngineTest, DrawsByDepthAndKeepsCreationOrderBetweenFrames) {
  Add(Block(0, 0, 50, "0"), {}, "front");
  Add(Block(4, 0, 10, "1"), {}, "back");
  Add(Block(2, 0, 30, " "), {}, "middle");
  Engine->Update();
  EXPECT_EQ(At(1, 1), Green);
  EXPECT_EQ(At(7, 1), Green) << "the front sprite covers both others";
  EXPECT_EQ(At(9, 1), Red) << "middle over back";
  EXPECT_EQ(At(11, 1), Blue);
  std::vector<std::string> Order;
  for (int32_t i = 0; i < Engine->Count; ++i) Order.push_back(Engine->List->GetSprite(i)->ID);
  EXPECT_EQ(Order, (std::vector<std::string>{"front", "back", "middle"}));
}

TEST_F(SpriteEngineTest, BlitUsesTheOffsetAndRecordsTheClippedRectangle) {
  // Cutting -3.7 to -3 leaves 8 - 3 = 5 columns on the screen, where rounding down to -4 would
  // leave 4. Y becomes 250, and 256 - 250 = 6 rows remain.
  ScriptedSprite* Sprite = Add(Block(-3.7, 250.2));
  Engine->Update();
  EXPECT_EQ(Sprite->LastRect.x, 0);
  EXPECT_EQ(Sprite->LastRect.y, 250);
  EXPECT_EQ(Sprite->LastRect.w, 5) << "x -3.7 cuts towards zero to -3";
  EXPECT_EQ(Sprite->LastRect.h, 6);
  Sprite->X = 400;
  Engine->Update();
  EXPECT_EQ(Sprite->LastRect.w, 0) << "wholly outside: nothing covered";
  EXPECT_EQ(Sprite->LastRect.h, 0);
  Sprite->X = 10;
  Sprite->Y = -3.7;
  Engine->Update();
  EXPECT_EQ(Sprite->LastRect.y, 0);
  EXPECT_EQ(Sprite->LastRect.h, 5) << "y -3.7 cuts towards zero to -3";
}

TEST_F(SpriteEngineTest, AlphaBlendsThePictureOverTheBackdrop) {
  // A blue block over black: the blue shown grows with Alpha, and only while AlphaOn is set.
  struct Row {
    const char* Name;
    bool AlphaOn;
    uint8_t Alpha;
    // A range, as a 16-bit screen keeps just 5 bits of blue and blending rounds. Alpha 128 over
    // black gives about 0x80, in the middle of 0x61 to 0x9F.
    uint32_t LeastBlue, MostBlue;  // both included
  };
  for (const Row& R :
       {Row{"half", true, 128, 0x61, 0x9F}, Row{"a quarter", true, 64, 0x30, 0x48},
        Row{"wholly see-through", true, 0, 0x00, 0x00}, Row{"opaque", true, 255, 0xFF, 0xFF},
        Row{"alpha off draws opaque", false, 64, 0xFF, 0xFF}}) {
    SCOPED_TRACE(R.Name);
    UseBackdrop(0x000000);
    ScriptedSprite* Sprite = Add(Block(0, 0, 0, "1"));
    Sprite->AlphaOn = R.AlphaOn;
    Sprite->Alpha = R.Alpha;
    Engine->Update();
    const uint32_t Blended = At(3, 3);
    // Red and green must stay 0, since neither the block nor the black behind it has any.
    EXPECT_EQ(Blended >> 8, 0u);
    EXPECT_GE(Blended & 0xFF, R.LeastBlue);
    EXPECT_LE(Blended & 0xFF, R.MostBlue);
  }
}

TEST_F(SpriteEngineTest, RemoveSpriteErasesItsLastPictureAtOnce) {
  Add(Block(30, 30));
  Engine->Update();
  ASSERT_EQ(At(31, 31), Red);
  // No Update follows, so the erasing has to happen inside this call.
  Engine->RemoveSprite(0);
  EXPECT_EQ(Engine->Count, 0);
  EXPECT_EQ(At(31, 31), Backdrop);
}

// The comparison respects case and length, and of two sprites with the same ID the one with the
// lower index is found: "BackGround" gives 0, not 2.
TEST_F(SpriteEngineTest, FindSpriteMatchesTheWholeIdExactly) {
  Add(Block(0, 0), {}, "BackGround");
  Add(Block(0, 0), {}, "background");
  Add(Block(0, 0), {}, "BackGround");
  struct Case {
    const char* Id;
    int32_t Index;
  };
  for (const Case& C : {Case{"BackGround", 0}, Case{"background", 1}, Case{"BACKGROUND", -1},
                        Case{"BackGround ", -1}, Case{"Back", -1}, Case{"", -1}}) {
    EXPECT_EQ(Engine->FindSprite(C.Id), C.Index) << '"' << C.Id << '"';
  }
}

TEST_F(SpriteEngineTest, ClearSpritesReplacesTheListAndTakesTheScreenAsBackground) {
  // Kept for comparing addresses only; after ClearSprites it must not be dereferenced.
  TSpriteList* Before = Engine->List.get();
  Add(Block(0, 0));
  Engine->Update();
  const int32_t LastSerial = Engine->List->GetSprite(0)->Serial;
  Fill(Screen, Blue);
  Engine->ClearSprites();
  EXPECT_EQ(Engine->Count, 0);
  EXPECT_NE(Engine->List.get(), Before);
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 100, 100), Blue);
  TSpriteList* Empty = Engine->List.get();
  Engine->ClearSprites();
  EXPECT_NE(Engine->List.get(), Empty) << "an empty list is replaced too";
  // Clearing the list does not start the serial numbers again.
  EXPECT_GT(Add(Block(0, 0))->Serial, LastSerial);
}

TEST_F(SpriteEngineTest, WithAClipAreaClearSpritesKeepsTheBufferAroundIt) {
  OpenScreen(640, 480, 16, SDL_FULLSCREEN);
  // Both fills come before the clip area is set, so each covers its whole surface.
  Fill(BackBuffer.get(), Green);
  Fill(Screen, Blue);
  Engine->SetClipArea(160, 112, 320, 256);
  Engine->ClearSprites();
  // The area spans x 160 to 479 and y 112 to 367, as 160 + 320 - 1 = 479 and 112 + 256 - 1 = 367.
  // The pixels checked lie on both sides of its left and right edges.
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 10, 10), Green);
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 159, 200), Green);
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 160, 112), Blue);
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 479, 367), Blue);
  EXPECT_EQ(PixelRgb(BackBuffer.get(), 480, 367), Green);
}

TEST_F(SpriteEngineTest, TheEngineStartsWithACopyOfTheScreen) {
  struct Case {
    int Width, Height, Depth;
  };
  for (const Case& C : {Case{320, 256, 8}, Case{640, 480, 16}}) {
    OpenScreen(C.Width, C.Height, C.Depth);
    Fill(Screen, White);
    // The assignment below constructs the new engine before it destroys the old one, so the old
    // one is shut down explicitly first.
    Engine->Shutdown();
    Engine = std::make_unique<TSpriteEngine>();
    EXPECT_EQ(BackBuffer->w, C.Width);
    EXPECT_EQ(BackBuffer->h, C.Height);
    EXPECT_EQ(BackBuffer->format->BitsPerPixel, C.Depth);
    // The last pixel of the last row shows that the copy reaches the far corner.
    EXPECT_EQ(PixelRgb(BackBuffer.get(), C.Width - 1, C.Height - 1), White);
    EXPECT_EQ(Engine->Count, 0);
    EXPECT_EQ(Engine->NextSerial, 0);
  }
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}
