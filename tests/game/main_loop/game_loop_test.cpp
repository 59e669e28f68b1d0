/*
 * Drives MainLoopPass and MainLoop with events pushed into SDL's queue and a probe sprite that
 * counts engine frames. Cases that may end the program run in a death-test child, where the exit
 * code tells how it ended: 0 for a quit, 1 for a missing bank, and codes from 3 up for endings the
 * tests pick themselves. The timing tests also replace the frame clock, and one of them the sleep,
 * so no real time has to pass.
 */
#include "game/main_loop/game_loop.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "engine/sprite_engine.h"
#include "game/main_loop/frame_wait.h"
#include "game/main_loop/game_state.h"
#include "tests/support/game/screen_fixtures.h"

namespace {

// Peeks without removing anything, so the count doesn't disturb the test. It stops at 16, the size
// of the array.
int PendingEvents() {
  SDL_Event Events[16];
  return SDL_PeepEvents(Events, 16, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

SDL_Event KeyEvent(Uint8 Type, SDLKey Key) {
  SDL_Event Event{};
  Event.type = Type;
  Event.key.type = Type;
  Event.key.state = Type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  Event.key.keysym.sym = Key;
  return Event;
}

SDL_Event QuitEvent() {
  SDL_Event Event{};
  Event.type = SDL_QUIT;
  return Event;
}

SDL_Event MouseMotion() {
  SDL_Event Event{};
  Event.type = SDL_MOUSEMOTION;
  Event.motion.type = SDL_MOUSEMOTION;
  Event.motion.x = 12;
  Event.motion.y = 34;
  return Event;
}

// A failed ASSERT_EQ returns from Push only; the calling test runs on.
void Push(SDL_Event Event) { ASSERT_EQ(SDL_PushEvent(&Event), 0) << SDL_GetError(); }

class GameLoopTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // In this style the child starts the test program afresh and runs the test again up to its
    // EXPECT_EXIT, so SetUp and the lines before it run there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteSolidCellsBank("probe.abk", 8, 8, {0x808080});
    GameState = gsRunning;
  }

  // A sprite that counts its frames and sees how many events are still queued.
  TStandIn* AddProbe(std::function<void(TStandIn&)> Step = {}) {
    // Step is captured by value, since the sprite calls it long after AddProbe has returned.
    return static_cast<TStandIn*>(
        Engine->AddSprite(std::make_unique<TStandIn>("probe.abk", 8, 0, 0, 0,
                                                     [this, Step](TStandIn& Self) {
                                                       ++Moves;
                                                       PendingInMove = PendingEvents();
                                                       if (Step) Step(Self);
                                                     }),
                          "00Probe"));
  }

  int Moves = 0;
  // Starts at -1 so that a probe that never ran can't pass for one that saw an empty queue.
  int PendingInMove = -1;
};

TEST_F(GameLoopTest, TakesEveryEventBeforeTheState) {
  AddProbe();
  Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
  Push(KeyEvent(SDL_KEYUP, SDLK_a));
  Push(MouseMotion());
  // Makes sure the events were really queued; without this the zeros below would prove nothing.
  ASSERT_EQ(PendingEvents(), 3);
  MainLoopPass();
  EXPECT_EQ(Moves, 1) << "one engine frame per pass";
  EXPECT_EQ(PendingInMove, 0);
  EXPECT_EQ(PendingEvents(), 0);
}

TEST_F(GameLoopTest, OtherKeysDoNotQuit) {
  struct Row {
    const char* Name;
    SDL_Event Event;
  };
  const Row Rows[] = {
      {"Escape", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)},
      {"space bar", KeyEvent(SDL_KEYDOWN, SDLK_SPACE)},
      {"left arrow", KeyEvent(SDL_KEYDOWN, SDLK_LEFT)},
      {"another letter", KeyEvent(SDL_KEYDOWN, SDLK_a)},
      {"q released", KeyEvent(SDL_KEYUP, SDLK_q)},
      {"mouse motion", MouseMotion()},
  };
  // In a child: a quit there would otherwise end the test program as if it had passed.
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    // A quit would exit with 0, so the child reports success as 3: two passes, two frames and an
    // empty queue. Anything else it counts gives 4.
    EXPECT_EXIT(
        {
          AddProbe();
          Push(R.Event);
          MainLoopPass();
          MainLoopPass();
          std::exit(Moves == 2 && PendingEvents() == 0 ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
  }
}

TEST_F(GameLoopTest, QAndTheWindowsCloseQuit) {
  struct Row {
    const char* Name;
    SDL_Event Event;
    TGameState State;
  };
  const Row Rows[] = {
      {"q in play", KeyEvent(SDL_KEYDOWN, SDLK_q), gsRunning},
      {"q on the logo screen", KeyEvent(SDL_KEYDOWN, SDLK_q), gsLogo},
      {"q on the introduction", KeyEvent(SDL_KEYDOWN, SDLK_q), gsIntro},
      {"closing the window", QuitEvent(), gsRunning},
  };
  // An ordinary key goes in ahead of the quitting event, so the pass has to read past the first
  // event. Exit code 3 means that the pass returned instead of quitting.
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The screen would need banks that are not there: quitting comes first.
    EXPECT_EXIT(
        {
          GameState = R.State;
          Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
          Push(R.Event);
          MainLoopPass();
          std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(GameLoopTest, MainLoopRunsPassesUntilQuit) {
  // The clock jumps a whole period each time: no pass waits. Passes that never reach the probe
  // must not hang the test either.
  uint32_t Now = 0;
  // Now grows by 20 per reading, so the 100th reading returns 2000 and the next one exits with 5.
  SetFrameClock([&Now] {
    if (Now == 100 * 20) std::exit(5);
    return Now += 20;
  });
  AddProbe([](TStandIn& Self) {
    // X serves as the frame counter. The quit pushed during a frame is met by the following pass,
    // well before X gets to 10.
    if (Self.X == 2) Push(QuitEvent());
    // Still running long after the quit: a loop that never ends must not hang the test.
    if (Self.X == 10) std::exit(4);
    Self.X += 1;
  });
  EXPECT_EXIT(MainLoop(), ::testing::ExitedWithCode(0), "");
}

TEST_F(GameLoopTest, EachPassSleepsWhatFrameWaitTimeReturned) {
  // The work of each pass, in milliseconds on the fixed clock, and the sleep that must follow.
  struct Row {
    const char* Name;
    uint32_t Work;
    uint32_t Sleep;
  };
  // The clock starts at 1000. Pass 1 works until 1003, gets 0 and sets the deadline to 1023; pass
  // 2 works until 1006 and sleeps 17, up to 1023. Pass 3 finds 1023 reached and sets 1043. The 500
  // ms pass ends at 1543 and sets 1563, so its partner, with no work, sleeps the full 20.
  const Row Rows[] = {
      {"the first pass renews the deadline", 3, 0},
      {"its partner sleeps the rest of the period", 3, 17},
      {"a pass at the deadline renews it", 0, 0},
      {"a pass of 5 ms", 5, 15},
      {"a pass of 500 ms renews at once", 500, 0},
      {"and its partner still sleeps a whole period", 0, 20},
      {"a pass longer than the period", 25, 0},
      {"a pass of 19 ms sleeps 1", 19, 1},
      {"the next renews", 1, 0},
  };
  EXPECT_EXIT(
      {
        uint32_t Now = 1000;
        std::size_t Pass = 0;
        SetFrameClock([&Now] { return Now; });
        SetFrameSleep([&](uint32_t Milliseconds) {
          // No probe frame has run yet, so there is no row to compare with, and Pass - 1 would
          // wrap around.
          if (Pass == 0) {
            std::fprintf(stderr, "slept %u ms before the first pass\n", Milliseconds);
            std::exit(6);
          }
          // The probe has already moved Pass on, so the row just worked is one back.
          const Row& R = Rows[Pass - 1];
          if (Milliseconds != R.Sleep) {
            std::fprintf(stderr, "pass %zu, %s: slept %u ms, not %u\n", Pass, R.Name, Milliseconds,
                         R.Sleep);
            std::exit(5);
          }
          // Sleeping moves the fixed clock on; without this the next pass would start too early
          // and the later rows would not add up.
          Now += Milliseconds;
          // The last row sleeps 0 and the quit is pushed only here, so MainLoop must call the
          // sleep function even for 0 ms.
          if (Pass == std::size(Rows)) Push(QuitEvent());
        });
        AddProbe([&](TStandIn&) {
          // Reached if the loop skips its sleeps or runs on after the quit; it also keeps the
          // index below inside Rows.
          if (Pass == std::size(Rows)) {
            std::fprintf(stderr, "%zu passes ran without the sleeps asked for\n", Pass);
            std::exit(4);
          }
          Now += Rows[Pass++].Work;
        });
        MainLoop();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(GameLoopTest, MissingBankEndsTheProgramWithAMessage) {
  struct Row {
    const char* Name;
    bool FullScreen;
    TGameState State;
    int Passes;
    std::string Missing;
  };
  // The lightning row needs many passes because its bank is opened only when the sprite is added
  // during a later frame, not when the logo screen starts.
  const Row Rows[] = {
      {"logo", false, gsLogo, 1, "Quillmoor.abk"},
      {"full-screen frame", true, gsLogo, 1, "background_game.abk"},
      {"lightning, added in an engine frame", false, gsLogo, 201, "Thunder.abk"},
      {"introduction", false, gsIntro, 1, "char16x16.abk"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The logo and font banks are written first and one file is then removed, so the message must
    // name that file. If the passes return, exit code 0 fails the test.
    EXPECT_EXIT(
        {
          if (R.FullScreen) OpenFullScreen();
          WriteLogoBanks();
          WriteFontBank();
          std::remove(("gamedata/" + R.Missing).c_str());
          GameState = R.State;
          for (int Pass = 0; Pass < R.Passes; ++Pass) MainLoopPass();
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), "gamedata/" + R.Missing + ": cannot open the file");
  }
}

}  // namespace
