// fatal_probe: the game's start-up and main loop in the current folder, under the title that the
// program's main block gives the application, for the tests of a game that cannot go on. Every
// message box shown is told on standard output as it comes up: its title, whether the game's
// screen was gone by then, and the labels inside it.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "game/main_loop/game_loop.h"
#include "game/main_loop/init_game.h"
#include "platform/lcl_application.h"
#include "tests/support/x11/fltk_steps.h"

namespace {

const Fl_Window* Told = nullptr;

// Runs in a message box's own event loop, the only one that turns FLTK's.
void TellBoxes(void*) {
  Fl_Window* Box = Fl::modal();
  if (Box && Box != Told) {
    Told = Box;
    std::printf("box \"%s\", game screen %s\n", Box->label() ? Box->label() : "",
                SDL_WasInit(SDL_INIT_VIDEO) ? "up" : "gone");
    for (const std::string& Label : LabelsInside(*Box)) std::printf("says \"%s\"\n", Label.c_str());
    std::fflush(stdout);
  }
  Fl::repeat_timeout(0.02, TellBoxes);
}

}  // namespace

int main(int, char**) {
  Application.Title = "Snorl Wumple";
  Application.Initialize();
  Fl::add_timeout(0.0, TellBoxes);
  InitGame();
  MainLoop();
}
