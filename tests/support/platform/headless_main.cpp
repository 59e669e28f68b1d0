#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // No window and no sound card: SDL's dummy drivers, set before SDL starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Nor a desktop: a game that cannot go on would wait in a message box on it.
  unsetenv("DISPLAY");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
