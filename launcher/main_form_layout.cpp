/*
 * Holds the constant table from which TMainForm's constructor builds the dialog. The rows are
 * placed from top to bottom, and each names the field that receives its control, so a second row
 * for the same component would replace the first control. Handlers are plain member pointers,
 * bound to the form only when it is built.
 */
#include "launcher/main_form_layout.h"

#include "launcher/main_form.h"

using enum TMainFormComponent;

namespace {

// The table's caption is a view into this array, so it needs static storage and the closing NUL
// that JoinedText adds.
constexpr auto GotoCaption = JoinedText("  ", WebHost);

}  // namespace

// Laid out for a desktop at 96 pixels per inch.
const TFormLayout MainFormLayout = {
    .Caption = "Snorl Wumple Options",
    .ClientWidth = 456,
    .ClientHeight = 280,
    .ActiveControl = RadioGroup1,
    .OnCreate = &TMainForm::MainFormCreate,
    .OnActivate = &TMainForm::MainFormActivate,
    // clang-format off
    .Components = {{
        // component, left, top, width, height, caption, items, columns, item index, OnClick
        {btnStart,      8, 232, 176,  40, "START", {}, 0, 0, &TMainForm::SpeedButton1Click},
        {btnReset,      8, 192, 176,  40, "RESET HI-SCORE", {}, 0, 0, &TMainForm::btnResetClick},
        {btnGoto,     285, 248, 163,  24, GotoCaption.data(), {}, 0, 0, &TMainForm::btnGotoClick},
        {RadioGroup1,   0,   0, 194,  56, "Screen", {"Full screen", "Window"}, 2, 0, nullptr},
        {RadioGroup2,   0,  64, 194,  56, "Number of colors", {"256 (8 bit)", "65536 (16 bit)"},
                                                                                2, 0, nullptr},
        {RadioGroup3,   0, 128, 194,  56, "Music", {"On", "Off"}, 2, 0, nullptr},
        {Label1,      200, 253,  71,  17, "Please visit us:", {}, 0, 0, nullptr},
        {Memo1,       200,   8, 248, 232, "", {}, 0, 0, nullptr},
    }},
    // clang-format on
};
