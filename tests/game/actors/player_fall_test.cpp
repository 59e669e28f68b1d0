#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_engine.h"
#include "game/actors/player_sprite.h"
#include "game/actors/porta.h"
#include "game/building/building_globals.h"
#include "game/main_loop/game_state.h"
#include "game/records/hi_score.h"
#include "tests/support/engine/sprites_of.h"
#include "tests/support/game/player_fixtures.h"
#include "tools/bank_writer/bank_writer.h"

namespace {

class PlayerFallTest : public PlayerTest {
 protected:
  // An enemy that lands on the player in the frames for which Touch says so,
  // and stays far away otherwise. It moves before the player.
  void AddEnemy(std::function<bool()> Touch) {
    Engine->AddSprite(std::make_unique<TPlacedEnemy>([this, Touch](TPlacedEnemy& Enemy) {
                        const TSprite* Player = LastPlayer();
                        const bool Here = Player && Touch();
                        Enemy.X = Here ? Player->X : -1000;
                        Enemy.Y = Here ? Player->Y : 0;
                      }),
                      "00Enemy");
  }

  // The player that moves last: the newest one.
  static TPlayerSprite* LastPlayer() {
    const std::vector<TSprite*> Players = SpritesOf("TPlayerSprite");
    return Players.empty() ? nullptr : static_cast<TPlayerSprite*>(Players.back());
  }

  static int PlayerCount() { return static_cast<int>(SpritesOf("TPlayerSprite").size()); }
};

TEST_F(PlayerFallTest, AContactFixesTheFloorTheNextPlayerComesBackOn) {
  struct Row {
    double Y, RespawnY;
  };
  // The floors, the tops of the jumps from them, and the halves, which go to the even N.
  const Row Rows[] = {{206, 206}, {126, 126}, {46, 46},    {80, 126}, {0, 46},
                      {160, 206}, {183, 206}, {100, 126},  {56, 46},  {136, 206},
                      {216, 206}, {-24, 46},  {-104, -114}};
  for (const Row& R : Rows) {
    Engine->ClearSprites();
    bool Touch = true;
    AddEnemy([&] { return Touch; });
    TPlayerSprite* Player = AddPlayer(50, R.Y);
    const int8_t Before = Engine->Channel;
    Engine->Update();
    Touch = false;
    EXPECT_TRUE(Player->Dying) << "y " << R.Y;
    EXPECT_EQ(Player->RespawnY, R.RespawnY) << "y " << R.Y;
    // The fall begins in the next frame.
    EXPECT_EQ(Player->Y, R.Y) << "y " << R.Y;
    EXPECT_EQ(Player->Z, 50) << "y " << R.Y;
    EXPECT_EQ(SlotsPlayedSince(Before), std::vector<int>{0}) << "y " << R.Y;
    Engine->Update();
    EXPECT_EQ(Player->Y, R.Y + 2) << "y " << R.Y;
    EXPECT_EQ(Player->Z, 99) << "y " << R.Y;
    EXPECT_EQ(Player->X, 51) << "y " << R.Y;
  }
}

TEST_F(PlayerFallTest, AnEnemyTouchesThePlayerOnlyWithItsPicture) {
  // The enemy's left half shows; its right half is see-through.
  std::vector<uint32_t> Picture(32 * 32);
  for (std::size_t k = 0; k < Picture.size(); ++k) Picture[k] = k % 32 < 16 ? 0x804020 : 0xFF00FF;
  WriteBankFile("gamedata/carrello.abk", Rgb565Picture(32, 32, Picture));
  struct Row {
    const char* Name;
    double Offset;  // the enemy's x from the player's, before the player's step
    bool Touched;
  };
  const Row Rows[] = {
      {"its picture over the player's right side", 20, true},
      {"only its see-through half over the player's left side", -20, false},
  };
  for (const Row& R : Rows) {
    Engine->ClearSprites();
    TPlayerSprite* Player = nullptr;
    Engine->AddSprite(std::make_unique<TPlacedEnemy>([&](TPlacedEnemy& Enemy) {
                        Enemy.X = Player->X + R.Offset;
                        Enemy.Y = Player->Y;
                      }),
                      "00Enemy");
    Player = AddPlayer(50, 126);
    Engine->Update();
    EXPECT_EQ(Player->Dying, R.Touched) << R.Name;
  }
}

TEST_F(PlayerFallTest, AnEnemyAtADoorTouchesThePlayerOnlyAfterTheDoorIsOpened) {
  auto* Door =
      static_cast<TPorta*>(Engine->AddSprite(std::make_unique<TPorta>("true", 48, 112), "00Porta"));
  AddEnemy([] { return true; });
  TPlayerSprite* Player = AddPlayer(47, 126);
  KeyState()[SDLK_SPACE] = 1;
  const int8_t Before = Engine->Channel;
  Engine->Update();
  EXPECT_TRUE(Door->Opened);
  EXPECT_EQ(DoorsLeft, 17);
  EXPECT_TRUE(Player->Dying);
  EXPECT_EQ(SlotsPlayedSince(Before), (std::vector<int>{2, 1, 0}));
}

TEST_F(PlayerFallTest, TheFallEndsBelowThePlayAreaWithASuccessorOnTheSameFloor) {
  struct Row {
    double Y;
    int RemovedInFrame;  // counted from the contact's frame
    int32_t Lives;       // before the fall
  };
  // Two lives left are not the last one.
  for (const Row& R : {Row{206, 43, 5}, Row{126, 83, 5}, Row{46, 123, 2}}) {
    Engine->ClearSprites();
    Lives = R.Lives;
    int Frame = 0;
    AddEnemy([&] { return Frame == 0; });
    TPlayerSprite* Player = AddPlayer(50, R.Y);
    Engine->Update();  // the contact
    ASSERT_TRUE(Player->Dying);
    for (Frame = 1; Frame < R.RemovedInFrame; ++Frame) {
      const int8_t Falling = Engine->Channel;
      Engine->Update();
      ASSERT_EQ(LastPlayer(), Player) << "y " << R.Y << ", frame " << Frame;
      ASSERT_EQ(Player->Y, R.Y + 2 * Frame) << "y " << R.Y << ", frame " << Frame;
      // The walk goes on animating, but a falling player makes no footsteps.
      ASSERT_EQ(SlotsPlayedSince(Falling), std::vector<int>{})
          << "y " << R.Y << ", frame " << Frame;
    }
    EXPECT_EQ(Lives, R.Lives);
    const int8_t Before = Engine->Channel;
    Engine->Update();
    TPlayerSprite* Successor = LastPlayer();
    ASSERT_NE(Successor, nullptr) << "y " << R.Y;
    EXPECT_NE(Successor, Player) << "y " << R.Y;
    EXPECT_EQ(PlayerCount(), 1) << "y " << R.Y;
    EXPECT_EQ(Lives, R.Lives - 1) << "y " << R.Y;
    // Made at the falling player's x, and moved in the same frame.
    EXPECT_EQ(Successor->X, 52) << "y " << R.Y;
    EXPECT_EQ(Successor->Y, R.Y) << "y " << R.Y;
    EXPECT_EQ(Successor->ID, "02PlayerSprite") << "y " << R.Y;
    EXPECT_EQ(Engine->FindSprite("02PlayerSprite"), 1) << "y " << R.Y;
    EXPECT_FALSE(Successor->Dying) << "y " << R.Y;
    EXPECT_EQ(Successor->Z, 50) << "y " << R.Y;
    EXPECT_EQ(Successor->Tick, 1) << "y " << R.Y;
    EXPECT_EQ(GameState, gsRunning) << "y " << R.Y;
    EXPECT_EQ(SlotsPlayedSince(Before), std::vector<int>{}) << "y " << R.Y;
  }
}

TEST_F(PlayerFallTest, ASuccessorAfterAContactAtScrollXOneScrollsWithoutTheOvershootAtTheRight) {
  bool Touch = true;
  AddEnemy([&] { return Touch; });
  TPlayerSprite* Player = AddPlayer(128, 126);
  Player->Direction = -1;
  Player->AnimIndex = 1;
  Engine->Update();  // the contact, in the frame in which ScrollX reaches 1
  Touch = false;
  ASSERT_TRUE(Player->Dying);
  ASSERT_EQ(ScrollX, 1);
  struct Row {
    int Frame;  // counted from the contact's frame
    double X, ScrollX;
  };
  const std::vector<Row> Table = {
      {82, 128, 1},     {83, 129, 1},     {84, 129, 0},     {85, 129, -1},    {595, 129, -511},
      {596, 129, -512}, {597, 130, -512}, {755, 288, -512}, {756, 288, -512},
  };
  int Frame = 0;
  for (const Row& R : Table) {
    while (Frame < R.Frame) {
      Engine->Update();
      ++Frame;
    }
    const TSprite* Current = LastPlayer();
    EXPECT_EQ(Current->X, R.X) << "frame " << Frame;
    EXPECT_EQ(ScrollX, R.ScrollX) << "frame " << Frame;
  }
  EXPECT_NE(LastPlayer(), Player);
  // Walking back left, it stands at x 128 again in the scroll band.
  KeyState()[SDLK_LEFT] = 1;
  for (int Back = 1; Back <= 161; ++Back) Engine->Update();
  EXPECT_EQ(LastPlayer()->X, 128);
  EXPECT_EQ(ScrollX, -511);
}

TEST_F(PlayerFallTest, LosingTheLastLifeEndsTheGameAndSavesTheBestScore) {
  struct Row {
    const char* Name;
    int32_t Tick;  // the frames the player had lived before its fall
    uint32_t Score, HiScore, Expected;
  };
  const Row Rows[] = {
      {"best score not beaten", 0, 7, 10, 10},
      {"best score equalled", 0, 10, 10, 10},
      {"best score beaten", 0, 12, 10, 12},
      {"compared unsigned", 0, 0x80000000u, 5, 0x80000000u},
      // The point of the last frame's count comes before the game ends.
      {"a point in the last frame beats it", 7, 9, 9, 10},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    Engine->ClearSprites();
    std::filesystem::remove(HiScoreFileName);
    GameState = gsRunning;
    Lives = 1;
    Score = R.Score;
    HiScore = R.HiScore;
    TPlayerSprite* Player = AddPlayer(50, 206);
    Player->Dying = true;
    Player->Tick = R.Tick;
    // 43 frames of falling from the bottom floor, the last of them ending the game.
    for (int Frame = 1; Frame < 43; ++Frame) Engine->Update();
    ASSERT_EQ(GameState, gsRunning);
    ASSERT_FALSE(std::filesystem::exists(HiScoreFileName));
    const int8_t Before = Engine->Channel;
    Engine->Update();
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(HiScore, R.Expected);
    EXPECT_EQ(GameState, gsIntro);
    EXPECT_EQ(SlotsPlayedSince(Before), std::vector<int>{1});
    EXPECT_EQ(PlayerCount(), 0);
    const uint32_t E = R.Expected;
    EXPECT_EQ(ReadFileBytes(HiScoreFileName),
              std::string({static_cast<char>(E), static_cast<char>(E >> 8),
                           static_cast<char>(E >> 16), static_cast<char>(E >> 24)}));
  }
}

}  // namespace
