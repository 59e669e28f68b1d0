#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/music.h"
#include "game/records/hi_score.h"
#include "game/records/settings.h"
#include "launcher/main_form.h"
#include "platform/lcl_application.h"
#include "tests/support/platform/temp_dir.h"
#include "tests/support/x11/fltk_steps.h"

// The dialog in this process, over an empty program folder that is the current folder, with the
// game's globals at their start-up values. The form is built by each test, once its files are
// in place.
class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Takes the dialog off the desktop before the next test looks for windows.
  void TearDown() override;

  // Builds the dialog and shows it, as the application does, until its first activation ran.
  void ShowForm();

  // The user goes to another window and comes back to the dialog, which is activated again.
  void SwitchAwayAndBack();

  // The choices shown: the selected items of the three groups.
  std::vector<int> Choices() const {
    return {Form->RadioGroup1->ItemIndex(), Form->RadioGroup2->ItemIndex(),
            Form->RadioGroup3->ItemIndex()};
  }

  TempDir Folder;
  ScopedChdir InFolder{Folder.Path()};
  std::unique_ptr<TMainForm> Form;
  int Activations = 0;
};

// A radio group's button.
inline const Fl_Widget& ItemButton(const TRadioGroup& Group, int Index) {
  return *static_cast<const Fl_Group&>(Group.Widget()).child(Index);
}
