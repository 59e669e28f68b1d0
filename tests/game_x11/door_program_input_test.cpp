#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite_engine.h"
#include "game/actors/porta.h"
#include "tests/support/game/door_fixtures.h"
#include "tests/support/game/player_fixtures.h"

namespace {

// On a real X server the game holds the keyboard and the pointer while it
// plays; a door's program must get them, or its window could never be used
// and the game would wait for it for ever.
class DoorProgramInputTest : public PlayerTest {};

}  // namespace

TEST_F(DoorProgramInputTest, TheProgramCanTakeTheKeyboardAndPointerAndTheGameTakesThemBack) {
  struct Case {
    const char* Name;
    bool FullScreen;
  };
  for (const Case& C : {Case{"window", false}, Case{"full screen", true}}) {
    SCOPED_TRACE(C.Name);
    if (C.FullScreen) OpenGameFullScreen(16);
    SDL_WM_GrabInput(SDL_GRAB_ON);
    ASSERT_EQ(SDL_WM_GrabInput(SDL_GRAB_QUERY), SDL_GRAB_ON);
    const std::string Report = Folder.File(std::string("grab-") + C.Name);
    TPorta* Door = AddDoor("\"" GRAB_PROBE "\" \"" + Report + "\"", 0);
    AddPlayer(0, 126);
    // Right at the door at building x 0: it opens in the player's first step
    // that meets it exactly, once the player has walked back to x 0.
    KeyState()[SDLK_LEFT] = 1;
    KeyState()[SDLK_SPACE] = 1;
    for (int Frame = 0; Frame < 3 && !Door->Opened; ++Frame) Engine->Update();
    ASSERT_TRUE(Door->Opened);
    EXPECT_EQ(ReadFileBytes(Report), "keyboard free, pointer free\n");
    EXPECT_EQ(SDL_WM_GrabInput(SDL_GRAB_QUERY), SDL_GRAB_ON);
    Engine->ClearSprites();
    ReleaseAllKeys();
  }
}
