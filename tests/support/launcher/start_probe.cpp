// start_probe: the program itself, which at its end writes one line to standard output telling
// how the dialog's controls and the music switch were left, for the tests of START.
#include <cstdio>
#include <cstdlib>

#include "engine/music.h"
#include "launcher/main_form.h"
#include "launcher/program_main.h"

namespace {

const char* State(const TControl& Control) { return Control.Enabled() ? "enabled" : "disabled"; }

// Run by the game's exit, while the dialog still exists.
void Report() {
  if (!MainForm) return;
  std::printf(
      "RadioGroup1 %s, RadioGroup2 %s, RadioGroup3 %s, btnStart %s, btnReset %s, btnGoto %s; "
      "form %s, %s; MusicEnabled %d\n",
      State(*MainForm->RadioGroup1), State(*MainForm->RadioGroup2), State(*MainForm->RadioGroup3),
      State(*MainForm->btnStart), State(*MainForm->btnReset), State(*MainForm->btnGoto),
      State(*MainForm), MainForm->Visible() ? "shown" : "hidden", MusicEnabled);
}

}  // namespace

int main(int, char**) {
  std::atexit(Report);
  ProgramMain();
  return 0;
}
