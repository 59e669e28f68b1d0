/*
 * Walks the player past doors one Engine->Update() at a time and checks what a held space bar does
 * at an aligned door. Most tests give the door a short command and read the results afterwards:
 * the key array, DoorsLeft, GameState, the sound slots played and the recorder's log. To see the
 * game while a program runs, a second thread trades messages with that program through two named
 * pipes in the working directory. The pipes have to exist before the frame that opens the door,
 * and the thread has to be joined before its findings are read.
 */
#include <SDL/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sprite_engine.h"
#include "engine/zero_pad.h"
#include "game/actors/player_sprite.h"
#include "game/actors/porta.h"
#include "game/building/building_globals.h"
#include "game/main_loop/game_state.h"
#include "tests/support/game/door_fixtures.h"
#include "tests/support/game/player_fixtures.h"
#include "tests/support/platform/door_recorder.h"

namespace {

// What the game showed while a door's program ran.
struct TDuringProgram {
  // Stays false when the watcher gave up before looking, which tells a program that never reported
  // from one that found default values.
  bool Ran = false;
  int Width = 0, Height = 0, BitsPerPixel = 0;
  bool FullScreen = false;
  bool Opened = false;
  int DoorsLeft = 0;
  TGameState State = gsRunning;
  std::vector<int> Slots;  // played since the frame began
};

// A door's program that tells the test it has started, then waits for the test's
// word to end: the test looks at the game in between, while the game waits.
class ProgramWatch {
 public:
  // Both redirections block in the shell: the echo until someone has "started" open for reading,
  // the read until someone opens "go" for writing. The names are relative, so the program has to
  // run in the test's working directory.
  static constexpr char Command[] = "sh -c \"echo in > started; read line < go\"";

  // Makes the pipes before starting the thread, so construct it before the Update that opens the
  // door. mkfifo fails on a name that exists, so a test that loops has to remove both pipes after
  // each round.
  explicit ProgramWatch(std::function<TDuringProgram()> Look) {
    EXPECT_EQ(mkfifo("started", 0600), 0);
    EXPECT_EQ(mkfifo("go", 0600), 0);
    Watcher = std::thread([this, Look] {
      // O_NONBLOCK lets the open return before any writer is there, so the wait happens in poll,
      // which has a limit of 20 seconds; a plain open would hang for good if the program never
      // ran. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
      const int Started = open("started", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      pollfd Wait{Started, POLLIN, 0};
      if (Started < 0 || poll(&Wait, 1, 20000) != 1) return;
      char Line[8];
      if (read(Started, Line, sizeof Line) <= 0) return;
      close(Started);
      // Looking comes before "go" is opened, because from then on the program may end and the game
      // move on.
      Seen = Look();
      // Set after the assignment, which replaces the whole struct with one whose Ran is still
      // false.
      Seen.Ran = true;
      // Blocking on purpose: it waits until the shell has reached its read, where a non-blocking
      // open would fail if the shell were not there yet.
      const int Go = open("go", O_WRONLY | O_CLOEXEC);
      if (Go < 0) return;
      EXPECT_EQ(write(Go, "go\n", 3), 3);
      close(Go);
    });
  }
  // Destroying a thread that is still joinable ends the process, so a watch whose Result was not
  // called is joined here.
  ~ProgramWatch() {
    if (Watcher.joinable()) Watcher.join();
  }

  // The join makes the thread's writes to Seen visible here. Call it once: joining a second time
  // throws.
  TDuringProgram Result() {
    Watcher.join();
    return Seen;
  }

 private:
  std::thread Watcher;
  TDuringProgram Seen;
};

// An invisible sprite that notes, after every sprite's move, the last one in the list.
class TListWatcher : public TSprite {
 public:
  TListWatcher()
      : TSprite(TSpriteSetup{"gamedata/Snorl_wumple.abk", " ", 0, 32, 34, false, 0, 0, 0}) {
    Visible = false;
  }
  void Move() override {}
  void AfterMove() override {
    const TSprite* Last = Engine->List->GetSprite(Engine->Count - 1);
    // Copies, because the sprite noted may be gone by the time the test reads them, as the
    // full-screen border is.
    LastID = Last->ID;
    LastClass = Last->ClassName();
  }
  std::string LastID, LastClass;
};

class PlayerDoorsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // In this style the child of an EXPECT_EXIT starts the test binary afresh and runs up to that
    // statement, instead of going on from a fork of a process that may have threads. GoogleTest
    // restores its flags after each test, so every set-up sets it again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }

  std::string Here() const { return std::filesystem::current_path().string(); }
  // The quotes keep a recorder path with spaces in one word; Argument is added as it is, so the
  // caller quotes what needs it.
  static std::string Recorder(const std::string& Argument) {
    return "\"" + DoorRecorder + "\" " + Argument;
  }
  // The recorder's line for its arguments as it writes them, each quoted.
  std::string Recorded(const std::string& QuotedArguments) const {
    return RecordedLine("\"" + DoorRecorder + "\" " + QuotedArguments, Here());
  }
};

// The player walks one pixel a frame up to x 128, then ScrollX falls by one a frame instead: 128
// frames of walking and 17 of scrolling give -17 in frame 145. The second door moved before that
// step, at 144 - 16 = 128.
TEST_F(PlayerDoorsTest, HeldSpaceOpensTheFirstAlignedDoorOnlyAndReleasesTheKey) {
  TPorta* First = AddDoor(Recorder("\"door one\" first"), 48);
  TPorta* Second = AddDoor(Recorder("second"), 144);
  TPlayerSprite* Player = AddPlayer(0, 126);
  // The first door is met at x 48 in frame 48; the second, in the scroll band,
  // when ScrollX stood at -16 at its move, in frame 145.
  for (int Frame = 1; Frame <= 200; ++Frame) {
    if (Frame == 1 || Frame == 100) KeyState()[SDLK_SPACE] = 1;
    const int8_t Before = Engine->Channel;
    Engine->Update();
    std::vector<int> Played;
    if (Frame == 48 || Frame == 145) Played = {2, 1};
    // Footsteps fall in frames 15, 35, 55 and so on, which never coincide with the door frames 48
    // and 145.
    if (Frame % 20 == 15) Played = {3};
    EXPECT_EQ(SlotsPlayedSince(Before), Played) << "frame " << Frame;
    // The door takes the key in its own frame, so the bar reads down through frame 47, and after
    // the new press through frame 144.
    const bool KeyDown = Frame < 48 || (Frame >= 100 && Frame < 145);
    EXPECT_EQ(KeyState()[SDLK_SPACE], KeyDown ? 1 : 0) << "frame " << Frame;
    EXPECT_EQ(First->Opened, Frame >= 48) << "frame " << Frame;
    EXPECT_EQ(Second->Opened, Frame >= 145) << "frame " << Frame;
    EXPECT_EQ(DoorsLeft, Frame < 48 ? 18 : Frame < 145 ? 17 : 16) << "frame " << Frame;
    if (Frame == 145) {
      EXPECT_EQ(Player->X, 128);
      EXPECT_EQ(ScrollX, -17);
      EXPECT_EQ(Second->X, 128);
    }
  }
  EXPECT_EQ(RecorderLog(), Recorded("\"door one\" \"first\"") + Recorded("\"second\""));
}

TEST_F(PlayerDoorsTest, SpaceAtAnOpenDoorReleasesTheKeySilently) {
  TPorta* Door = AddDoor(Recorder("open"), 48);
  Door->Opened = true;
  // One step short of the door: the first Update moves the player to 48, in line with it.
  AddPlayer(47, 126);
  KeyState()[SDLK_SPACE] = 1;
  const int8_t Before = Engine->Channel;
  Engine->Update();
  EXPECT_EQ(KeyState()[SDLK_SPACE], 0);
  EXPECT_EQ(SlotsPlayedSince(Before), std::vector<int>{});
  EXPECT_EQ(DoorsLeft, 18);
  EXPECT_EQ(RecorderLog(), "");
}

TEST_F(PlayerDoorsTest, ADoorIsFoundByItsBoxWhereverItsPictureIsBlack) {
  // A door's picture has no see-through colour, and black is what the pixel test
  // takes for empty in such a picture: only the box test finds this door.
  WriteSolidCellsBank("porta1.abk", 32, 48, {0x000000, 0x000000});
  TPorta* Door = AddDoor("true", 48);
  AddPlayer(47, 126);
  KeyState()[SDLK_SPACE] = 1;
  Engine->Update();
  EXPECT_TRUE(Door->Opened);
  EXPECT_EQ(KeyState()[SDLK_SPACE], 0);
}

TEST_F(PlayerDoorsTest, SpaceHeldDuringAJumpOpensNothingAndKeepsTheKey) {
  TPorta* First = AddDoor(Recorder("first"), 48);
  TPorta* Second = AddDoor(Recorder("second"), 144);
  TPlayerSprite* Player = AddPlayer(0, 126);
  KeyState()[SDLK_UP] = 1;
  KeyState()[SDLK_SPACE] = 1;
  Engine->Update();
  KeyState()[SDLK_UP] = 0;
  for (int Frame = 2; Frame <= 48; ++Frame) Engine->Update();
  EXPECT_EQ(Player->X, 48);
  // The jump rises one pixel a frame for 46 frames, from 126 to 80, then sinks again; two frames
  // later it is at 82.
  EXPECT_EQ(Player->Y, 82);
  EXPECT_FALSE(First->Opened);
  EXPECT_EQ(KeyState()[SDLK_SPACE], 1);
  // The first door met in exact alignment after the jump takes the key.
  for (int Frame = 49; Frame <= 144; ++Frame) Engine->Update();
  EXPECT_FALSE(Second->Opened);
  EXPECT_EQ(KeyState()[SDLK_SPACE], 1);
  Engine->Update();
  EXPECT_TRUE(Second->Opened);
  EXPECT_EQ(KeyState()[SDLK_SPACE], 0);
  EXPECT_FALSE(First->Opened);
  EXPECT_EQ(RecorderLog(), Recorded("\"second\""));
}

TEST_F(PlayerDoorsTest, AJumpIsOffTheFloorFromItsFirstFrameAndBackOnItInItsLast) {
  struct Row {
    const char* Name;
    double StartX;
    // Start plus frames gives the door's x: 99 + 1 and 8 + 92 both make 100, the jump being 92
    // frames long.
    int AlignedInFrame;  // the jump starts in frame 1
    bool Opened;
  };
  const Row Rows[] = {
      {"aligned in the jump's first frame", 99, 1, false},
      {"aligned in the jump's last frame", 8, 92, true},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    Engine->ClearSprites();
    // The first row ends with the space bar still down, so the keys are cleared for the next.
    ReleaseAllKeys();
    TPorta* Door = AddDoor("true", 100);
    TPlayerSprite* Player = AddPlayer(R.StartX, 126);
    KeyState()[SDLK_SPACE] = 1;
    for (int Frame = 1; Frame <= R.AlignedInFrame; ++Frame) {
      // Up is down in frame 1 alone, so that a second jump cannot start.
      KeyState()[SDLK_UP] = Frame == 1;
      Engine->Update();
    }
    EXPECT_EQ(Player->X, 100);
    EXPECT_EQ(Player->Y, R.Opened ? 126 : 125);
    EXPECT_EQ(Door->Opened, R.Opened);
    EXPECT_EQ(KeyState()[SDLK_SPACE], R.Opened ? 0 : 1);
  }
}

TEST_F(PlayerDoorsTest, TheDoorSequenceRunsInItsOrderAroundTheProgram) {
  struct Row {
    const char* Name;
    bool FullScreen;
    int Depth;
    int8_t DoorsLeftBefore;
    TGameState StateAfter;
    int ProgramWidth, ProgramHeight, ProgramDepth;
    int Width, Height;
    // The play area is centred: (640 - 320) / 2 = 160 and (480 - 256) / 2 = 112.
    int32_t OffsetX, OffsetY;
  };
  const Row Rows[] = {
      {"window, 65536 colours", false, 16, 18, gsRunning, 320, 256, 16, 320, 256, 0, 0},
      {"window, 256 colours", false, 8, 18, gsRunning, 320, 256, 8, 320, 256, 0, 0},
      {"full screen, 256 colours", true, 8, 18, gsRunning, 320, 256, 16, 640, 480, 160, 112},
      {"full screen, 65536 colours, the building's last door", true, 16, 1, gsBuildLevel, 320, 256,
       16, 640, 480, 160, 112},
      {"window, the building's last door", false, 16, 1, gsBuildLevel, 320, 256, 16, 320, 256, 0,
       0},
      {"window, the door before the building's last", false, 16, 2, gsRunning, 320, 256, 16, 320,
       256, 0, 0},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    if (R.FullScreen) {
      OpenGameFullScreen(R.Depth);
    } else {
      OpenScreen(320, 256, R.Depth);
      LoadGameSounds();
      // A full-screen row before this one leaves offsets of 160 and 112 behind.
      ScreenOffsetX = 0;
      ScreenOffsetY = 0;
      VideoFlags = 0;
      Settings.ColorDepth = static_cast<uint8_t>(R.Depth);
    }
    DoorsLeft = R.DoorsLeftBefore;
    GameState = gsRunning;
    TPorta* Door = AddDoor(ProgramWatch::Command, 48);
    auto* Watcher =
        static_cast<TListWatcher*>(Engine->AddSprite(std::make_unique<TListWatcher>(), "watch"));
    TPlayerSprite* Player = AddPlayer(47, 126);
    KeyState()[SDLK_SPACE] = 1;
    // Taken once the three sprites are in the list, so the border sprite's ID can be worked out
    // from it: 7 here makes "0008bg".
    const int32_t SerialBefore = Engine->NextSerial;
    const int8_t Before = Engine->Channel;
    // The lambda runs on the watcher's thread while Update waits, and refers to locals of this
    // round. Watch is declared after them, so it is destroyed, and its thread joined, first.
    ProgramWatch Watch([&] {
      SDL_Surface* During = SDL_GetVideoSurface();
      TDuringProgram Seen;
      Seen.Width = During->w;
      Seen.Height = During->h;
      Seen.BitsPerPixel = During->format->BitsPerPixel;
      Seen.FullScreen = (During->flags & SDL_FULLSCREEN) != 0;
      Seen.Opened = Door->Opened;
      Seen.DoorsLeft = DoorsLeft;
      Seen.State = GameState;
      Seen.Slots = SlotsPlayedSince(Before);
      return Seen;
    });
    Engine->Update();
    const TDuringProgram During = Watch.Result();

    // Without a report the fields below would be mere defaults, so the test stops here.
    ASSERT_TRUE(During.Ran);
    EXPECT_EQ(During.Slots, std::vector<int>{2});
    EXPECT_TRUE(During.Opened);
    EXPECT_EQ(During.DoorsLeft, R.DoorsLeftBefore - 1);
    EXPECT_EQ(During.State, R.StateAfter);
    EXPECT_EQ(During.Width, R.ProgramWidth);
    EXPECT_EQ(During.Height, R.ProgramHeight);
    EXPECT_EQ(During.BitsPerPixel, R.ProgramDepth);
    EXPECT_FALSE(During.FullScreen);

    // Slot 2 was already heard during the program; slot 1 follows only after it has ended.
    EXPECT_EQ(SlotsPlayedSince(Before), (std::vector<int>{2, 1}));
    EXPECT_EQ(DoorsLeft, R.DoorsLeftBefore - 1);
    EXPECT_EQ(GameState, R.StateAfter);
    // The mode changes may have replaced the surface, so the global has to point at SDL's current
    // one before its fields are read.
    ASSERT_EQ(Screen, SDL_GetVideoSurface());
    EXPECT_EQ(Screen->w, R.Width);
    EXPECT_EQ(Screen->h, R.Height);
    EXPECT_EQ(Screen->format->BitsPerPixel, R.Depth);
    EXPECT_EQ((Screen->flags & SDL_FULLSCREEN) != 0, R.FullScreen);
    EXPECT_EQ(ScreenOffsetX, R.OffsetX);
    EXPECT_EQ(ScreenOffsetY, R.OffsetY);
    // Colours are compared where the screen holds them exactly.
    const bool Exact = R.Depth == 16;
    if (R.FullScreen) {
      // The frame was appended behind the player, drew the border and went.
      EXPECT_EQ(Watcher->LastClass, "Tbackground640x480");
      EXPECT_EQ(Watcher->LastID, ZeroPad(SerialBefore + 1, 4) + "bg");
      if (Exact) {
        EXPECT_EQ(PixelRgb(Screen, 10, 10), AsShown(Screen, BorderColour));
        EXPECT_EQ(PixelRgb(BackBuffer.get(), 630, 470), AsShown(Screen, BorderColour));
      }
      EXPECT_EQ(ClipArea(Screen), "160,112 320x256");
    } else {
      EXPECT_EQ(Watcher->LastClass, "TPlayerSprite");
    }
    // Door, watcher and player; in full screen this also shows that the border sprite has been
    // removed.
    EXPECT_EQ(Engine->Count, 3);
    EXPECT_EQ(Engine->FindSprite(Player->ID), 2);

    // The next frames draw the open door, at the play area's place on the new screen.
    Engine->Update();
    if (Exact) {
      // Play-area x 60 is 12 pixels in from the left edge of the door at 48.
      EXPECT_EQ(PixelRgb(Screen, R.OffsetX + 60, R.OffsetY + 120), AsShown(Screen, CellColour(1)));
    }
    std::filesystem::remove("started");
    std::filesystem::remove("go");
  }
}

TEST_F(PlayerDoorsTest, ADoorWhoseProgramFailsOrCannotStartStillCountsAsOpened) {
  for (const char* Command : {"sh -c \"exit 3\"", "snorl-no-such-program", ""}) {
    SCOPED_TRACE(Command);
    Engine->ClearSprites();
    // With one door left, a failed program also has to finish the building: the count reaches 0
    // and the state becomes gsBuildLevel.
    DoorsLeft = 1;
    GameState = gsRunning;
    TPorta* Door = AddDoor(Command, 48);
    AddPlayer(47, 126);
    KeyState()[SDLK_SPACE] = 1;
    const int8_t Before = Engine->Channel;
    Engine->Update();
    EXPECT_TRUE(Door->Opened);
    EXPECT_EQ(DoorsLeft, 0);
    EXPECT_EQ(GameState, gsBuildLevel);
    EXPECT_EQ(SlotsPlayedSince(Before), (std::vector<int>{2, 1}));
  }
}

TEST_F(PlayerDoorsTest, AVideoModeThatCannotBeSetEndsTheGameWithAMessage) {
  struct Row {
    const char* Name;
    bool FullScreen;
    int Depth;
    // Matched as a regular expression against what the child writes to stderr.
    const char* Message;
  };
  const Row Rows[] = {
      {"window, after the program", false, 8,
       "cannot set the video mode 320x256 at 8 bits per pixel: No available video device"},
      {"full screen, before the program", true, 16,
       "cannot set the video mode 320x256 at 16 bits per pixel: No available video device"},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The whole block runs in a child process, so closing the video system and changing the
    // environment there leave this process, and the next row, as they were.
    EXPECT_EXIT(
        {
          if (R.FullScreen) {
            OpenGameFullScreen(R.Depth);
          } else {
            OpenScreen(320, 256, R.Depth);
            Settings.ColorDepth = static_cast<uint8_t>(R.Depth);
          }
          AddDoor("true", 48);
          AddPlayer(47, 126);
          KeyState()[SDLK_SPACE] = 1;
          // The next mode change finds no video driver to start.
          SDL_QuitSubSystem(SDL_INIT_VIDEO);
          setenv("SDL_VIDEODRIVER", "snorl-no-such-driver", 1);
          Engine->Update();
        },
        ::testing::ExitedWithCode(1), R.Message);
  }
}

}  // namespace
