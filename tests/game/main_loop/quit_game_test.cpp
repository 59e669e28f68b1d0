/*
 * Checks the order in which QuitGame and FatalError take the program down, from lines printed to
 * stderr in a death-test child. A watcher sprite reports when the engine frees it, and an exit
 * handler reports what remains, so the text shows the engine going first, then SDL, then the
 * process.
 */
#include "game/main_loop/quit_game.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/sprite_engine.h"
#include "tests/support/game/screen_fixtures.h"

namespace {

// Tells, as the engine frees it, whether SDL is still up: the engine goes before SDL.
class FreedWatcher : public TSprite {
 public:
  FreedWatcher() : TSprite(TSpriteSetup{"gamedata/watch.abk", " ", 0, 8, 8}) {}
  ~FreedWatcher() override {
    std::fprintf(stderr, "sprites freed with SDL %s\n",
                 SDL_WasInit(SDL_INIT_VIDEO) ? "up" : "down");
  }
};

// What the program has left behind when it ends.
void SayWhatIsLeftAtTheExit() {
  // Runs as an atexit handler, so the line appears only if the program ends through a normal exit.
  // SDL counts as up if even one subsystem is still running.
  std::fprintf(stderr, "at the exit: SDL %s, engine %s\n",
               SDL_WasInit(SDL_INIT_EVERYTHING) ? "up" : "down", Engine ? "left" : "gone");
}

class QuitGameTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteSolidCellsBank("watch.abk", 8, 8, {0xFFFFFF});
  }
};

TEST_F(QuitGameTest, ShutsTheEngineDownThenSdlThenEnds) {
  struct Row {
    const char* Name;
    bool WithEngine;
    std::function<void()> End;
    int ExitCode;
    const char* Said;
  };
  // The patterns are anchored at both ends, so an extra, missing or reordered line fails. A fatal
  // error must print its message before the sprites are freed.
  const Row Rows[] = {
      {"quitting in play", true, [] { QuitGame(); }, 0,
       "^sprites freed with SDL up\nat the exit: SDL down, engine gone\n$"},
      {"quitting before the engine is made", false, [] { QuitGame(); }, 0,
       "^at the exit: SDL down, engine gone\n$"},
      {"a fatal error in play", true, [] { FatalError("the test ends it"); }, 1,
       "^snorl-wumple: the test ends it\nsprites freed with SDL up\n"
       "at the exit: SDL down, engine gone\n$"},
      {"a fatal error before the engine is made", false, [] { FatalError("no video"); }, 1,
       "^snorl-wumple: no video\nat the exit: SDL down, engine gone\n$"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    EXPECT_EXIT(
        {
          if (R.WithEngine) {
            Engine->AddSprite(std::make_unique<FreedWatcher>(), "00Watcher");
          } else {
            // The fixture has already made an engine, so it is shut down here to stand for the
            // time before there was one.
            Engine->Shutdown();
          }
          std::atexit(SayWhatIsLeftAtTheExit);
          R.End();
        },
        ::testing::ExitedWithCode(R.ExitCode), R.Said);
  }
}

}  // namespace
