/*
 * Checks the dialog's layout, captions and icon, then the choices and the text that its
 * activations fill in. ShowForm returns after the first activation, so a settings file has to be
 * written before it; SwitchAwayAndBack brings about another activation, which reads the file anew.
 * A list of choices gives the selected item for screen, colours and music, where item 0 means full
 * screen, 8 bits and music on.
 */
#include "launcher/main_form.h"

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog_icon.h"
#include "game/records/descramble.h"
#include "game/records/scrambled_texts.h"
#include "tests/launcher_x11/main_form_fixture.h"
#include "tests/support/x11/fltk_steps.h"
#include "tests/support/x11/x_input.h"

using namespace std::string_literals;

TEST_F(MainFormTest, IsLaidOutAsTheOptionsDialog) {
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  const XWindowId FormWindow = WaitForWindow("^Snorl Wumple Options$", FltkStep);
  ASSERT_EQ(FormWindow, fl_xid(&Form->Window()));
  XWindowAttributes Attributes;
  ASSERT_TRUE(XGetWindowAttributes(fl_display, FormWindow, &Attributes));
  EXPECT_EQ(Attributes.width, 456);
  EXPECT_EQ(Attributes.height, 280);
  std::vector<unsigned long> Icon = {16, 16};
  // The icon property starts with width and height, then holds one ARGB value per pixel; the or
  // sets the alpha byte to opaque.
  for (const uint32_t Pixel : DialogIcon) Icon.push_back(0xFF000000u | Pixel);
  EXPECT_EQ(IconProperty(FormWindow), Icon);

  struct Row {
    const char* Name;
    const TControl& Control;
    int Left, Top, Width, Height;
    std::string Caption;
  };
  // In creation order, which is the order of the window's children.
  const std::vector<Row> Rows = {
      {"btnStart", *Form->btnStart, 8, 232, 176, 40, "START"},
      {"btnReset", *Form->btnReset, 8, 192, 176, 40, "RESET HI-SCORE"},
      {"btnGoto", *Form->btnGoto, 285, 248, 163, 24, "  www.quillmoor.example"},
      {"RadioGroup1", *Form->RadioGroup1, 0, 0, 194, 56, "Screen"},
      {"RadioGroup2", *Form->RadioGroup2, 0, 64, 194, 56, "Number of colors"},
      {"RadioGroup3", *Form->RadioGroup3, 0, 128, 194, 56, "Music"},
      {"Label1", *Form->Label1, 200, 253, 71, 17, "Please visit us:"},
      {"Memo1", *Form->Memo1, 200, 8, 248, 232, ""},
  };
  // Asserted before the loop, which asks the window for one child per row. A control added to the
  // dialog needs a row at its place in the creation order.
  ASSERT_EQ(Form->Window().children(), static_cast<int>(Rows.size()));
  for (int I = 0; I < static_cast<int>(Rows.size()); ++I) {
    const Row& R = Rows[I];
    // Compares addresses, so a control that looks right but stands at another place in the order
    // still fails.
    EXPECT_EQ(Form->Window().child(I), &R.Control.Widget()) << R.Name;
    EXPECT_EQ(R.Control.Left(), R.Left) << R.Name;
    EXPECT_EQ(R.Control.Top(), R.Top) << R.Name;
    EXPECT_EQ(R.Control.Width(), R.Width) << R.Name;
    EXPECT_EQ(R.Control.Height(), R.Height) << R.Name;
    EXPECT_EQ(R.Control.Caption(), R.Caption) << R.Name;
    EXPECT_TRUE(R.Control.Enabled()) << R.Name;
  }

  struct Group {
    const char* Name;
    const TRadioGroup& Control;
    std::vector<std::string> Items;
  };
  for (const Group& G :
       {Group{"RadioGroup1", *Form->RadioGroup1, {"Full screen", "Window"}},
        Group{"RadioGroup2", *Form->RadioGroup2, {"256 (8 bit)", "65536 (16 bit)"}},
        Group{"RadioGroup3", *Form->RadioGroup3, {"On", "Off"}}}) {
    ASSERT_EQ(G.Control.ItemCount(), 2) << G.Name;
    EXPECT_EQ(G.Control.Columns(), 2) << G.Name;
    for (int I = 0; I < 2; ++I) {
      EXPECT_EQ(ItemButton(G.Control, I).label(), G.Items[I]) << G.Name << " item " << I;
    }
  }

  // The keyboard starts on "Full screen".
  EXPECT_EQ(Fl::focus(), &ItemButton(*Form->RadioGroup1, 0));
}

TEST_F(MainFormTest, TheFirstActivationShowsTheStoredChoices) {
  struct Row {
    const char* Name;
    bool Stored;
    std::string File;
    std::vector<int> Shown;
  };
  for (const Row& R : {
           // The file's bytes are screen, colour depth and music. In the second row screen 0
           // selects item 1, depth 0x10 (16) item 1 and music 0 item 1, hence {1, 1, 1}. Depth
           // 0x18 is 24, which has no item, so that group keeps the layout's 0.
           Row{"no settings file: the layout's choices", false, "", {0, 0, 0}},
           Row{"window, 16 bits, music off", true, "\x00\x10\x00"s, {1, 1, 1}},
           Row{"full screen, 8 bits, music on", true, "\x01\x08\x01"s, {0, 0, 0}},
           Row{"any nonzero byte is full screen and music on", true, "\x02\x10\xFF"s, {0, 1, 0}},
           Row{"a depth of 24 leaves the layout's colours", true, "\x00\x18\x00"s, {1, 0, 1}},
           Row{"a short file leaves the music as it is in memory", true, "\x00\x10"s, {1, 1, 0}},
       }) {
    SCOPED_TRACE(R.Name);
    std::filesystem::remove(SettingsFileName);
    if (R.Stored) WriteFileBytes(SettingsFileName, R.File);
    Settings = {};
    // The two-byte file has no music byte, so its row shows this value: 1 gives item 0. Left at
    // zero, it would give item 1.
    Settings.MusicOn = 1;
    // ShowForm waits for a count of exactly 1, so the previous row's activation must not be
    // counted.
    Activations = 0;
    ASSERT_NO_FATAL_FAILURE(ShowForm());
    EXPECT_EQ(Choices(), R.Shown);
    // Without this the next ShowForm would build its dialog while this one still exists, since the
    // new form is made before the old pointer is replaced.
    Form.reset();
  }
}

TEST_F(MainFormTest, EachActivationFillsTheInformationTextAndShowsTheStoredChoices) {
  WriteFileBytes(SettingsFileName, "\x00\x10\x00"s);
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  const std::string Info = Descramble(DescrambleKey, InfoText);
  // Pins the length, so that an empty or cut text cannot pass by matching a memo that is just as
  // empty or cut.
  ASSERT_EQ(Info.size(), 2618u);
  EXPECT_EQ(Form->Memo1->Text(), Info);
  ASSERT_EQ(Choices(), (std::vector<int>{1, 1, 1}));

  // The user picks full screen and music on, then goes to another window and back.
  ASSERT_TRUE(ClickOn(ItemButton(*Form->RadioGroup1, 0)));
  ASSERT_TRUE(ClickOn(ItemButton(*Form->RadioGroup3, 0)));
  ASSERT_TRUE(RunUntil([this] { return Choices() == std::vector<int>{0, 1, 0}; }));
  // Meanwhile the stored depth has become one the dialog does not offer.
  WriteFileBytes(SettingsFileName, "\x00\x18\x00"s);
  // Emptied so that the full text seen afterwards can only come from the second activation.
  Form->Memo1->SetText("");
  // The choices go from {0, 1, 0} to {1, 1, 1}: the zero screen and music bytes select item 1, and
  // depth 24 leaves the colours alone. Their item 1 differs from the layout's 0, so a group set
  // back to the layout would be noticed.
  ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack());
  EXPECT_EQ(Form->Memo1->Text(), Info);
  // The stored screen and music; the colours as they were shown.
  EXPECT_EQ(Choices(), (std::vector<int>{1, 1, 1}));
}

TEST_F(MainFormTest, CreationMakesTheProgramsFolderTheCurrentFolder) {
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  // The fixture works in a temporary folder, so the handler has to move the process out of it for
  // the check to pass.
  Form->MainFormCreate(Form.get());
  // The system reports the current folder with links resolved, so the program's path is made
  // canonical before the comparison.
  EXPECT_EQ(std::filesystem::current_path(),
            std::filesystem::canonical(SNORL_TEST_PROGRAM).parent_path());
}
