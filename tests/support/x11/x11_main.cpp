#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "tests/support/x11/x_server.h"

namespace {

// Every test program with real windows gets its own X server, up for all its tests.
class XServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    try {
      Server = std::make_unique<XServer>();
    } catch (const std::exception& Error) {
      FAIL() << Error.what();
    }
    setenv("DISPLAY", Server->Display().c_str(), 1);
    // No sound card: SDL's dummy audio driver, here and in every program the tests start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override { Server.reset(); }

 private:
  std::unique_ptr<XServer> Server;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new XServerEnvironment);  // gtest owns it
  return RUN_ALL_TESTS();
}
