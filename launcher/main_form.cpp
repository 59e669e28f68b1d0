/*
 * Builds the options dialog from the rows of MainFormLayout and moves the choices between its
 * radio groups and Settings. Each row becomes a control held in the form's field of the same name,
 * with its handler bound to this form. Activation copies the stored settings into the groups; the
 * start click copies the groups back, saves them and only then runs the game. The item order is
 * the contract between the two: item 0 stands for full screen, 8 bits and music on.
 */
#include "launcher/main_form.h"

#include <FL/filename.H>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "dialog_icon.h"
#include "engine/music.h"
#include "game/main_loop/game_loop.h"
#include "game/main_loop/init_game.h"
#include "game/records/descramble.h"
#include "game/records/file_failure_text.h"
#include "game/records/hi_score.h"
#include "game/records/scrambled_texts.h"
#include "game/records/settings.h"
#include "platform/lcl_application.h"
#include "platform/message_box.h"

TMainForm* MainForm = nullptr;

namespace {

// The maker's home page.
constexpr auto WebAddress =
    JoinedText("http://", WebHost, "/index.php?pagina=home&numpag=1&lang=eng");

// Splits each DialogIcon value into three bytes, highest first: 0x123456 becomes 0x12, 0x34, 0x56.
// The casts drop everything above the low 8 bits.
std::array<uint8_t, 16 * 16 * 3> IconRgb() {
  std::array<uint8_t, 16 * 16 * 3> Rgb{};
  for (int I = 0; I < 16 * 16; ++I) {
    Rgb[I * 3] = static_cast<uint8_t>(DialogIcon[I] >> 16);
    Rgb[I * 3 + 1] = static_cast<uint8_t>(DialogIcon[I] >> 8);
    Rgb[I * 3 + 2] = static_cast<uint8_t>(DialogIcon[I]);
  }
  return Rgb;
}

// Shared by all the kinds of component: creates the control on Form and applies what every row
// has. An empty caption is skipped, so the control keeps the label it was made with.
template <class TComponentClass>
std::unique_ptr<TComponentClass> Make(TForm& Form, const TComponentLayout& Row) {
  auto Made = std::make_unique<TComponentClass>(Form);
  Made->SetBounds(Row.Left, Row.Top, Row.Width, Row.Height);
  if (!Row.Caption.empty()) Made->SetCaption(std::string(Row.Caption));
  return Made;
}

}  // namespace

TMainForm::TMainForm() {
  SetCaption(std::string(MainFormLayout.Caption));
  SetClientSize(MainFormLayout.ClientWidth, MainFormLayout.ClientHeight);
  SetIcon(IconRgb());
  for (const TComponentLayout& Row : MainFormLayout.Components) Place(Row);
  // Setting these in the constructor is early enough: CreateForm runs OnCreate only after the form
  // is fully built and its reference is set.
  OnCreate = Handler(MainFormLayout.OnCreate);
  OnActivate = Handler(MainFormLayout.OnActivate);
}

// Each case stores the new control in its field, which owns it, and keeps a plain pointer in
// Placed for the focus step. A new component needs an enumerator, a field and a case here; without
// the case Placed stays null.
void TMainForm::Place(const TComponentLayout& Row) {
  const auto Button = [&] {
    auto Made = Make<TSpeedButton>(*this, Row);
    Made->OnClick = Handler(Row.OnClick);
    return Made;
  };
  // Reads both items, so a group's row must fill the two entries of Items.
  const auto Group = [&] {
    auto Made = Make<TRadioGroup>(*this, Row);
    Made->SetItems({std::string(Row.Items[0]), std::string(Row.Items[1])});
    Made->SetColumns(Row.Columns);
    Made->SetItemIndex(Row.ItemIndex);
    return Made;
  };
  TControl* Placed = nullptr;
  switch (Row.Component) {
    case TMainFormComponent::btnStart:
      Placed = (btnStart = Button()).get();
      break;
    case TMainFormComponent::btnReset:
      Placed = (btnReset = Button()).get();
      break;
    case TMainFormComponent::btnGoto:
      Placed = (btnGoto = Button()).get();
      break;
    case TMainFormComponent::RadioGroup1:
      Placed = (RadioGroup1 = Group()).get();
      break;
    case TMainFormComponent::RadioGroup2:
      Placed = (RadioGroup2 = Group()).get();
      break;
    case TMainFormComponent::RadioGroup3:
      Placed = (RadioGroup3 = Group()).get();
      break;
    case TMainFormComponent::Label1:
      Placed = (Label1 = Make<TLabel>(*this, Row)).get();
      break;
    case TMainFormComponent::Memo1:
      Placed = (Memo1 = Make<TMemo>(*this, Row)).get();
      break;
  }
  if (Row.Component == MainFormLayout.ActiveControl) Placed->SetFocus();
}

// The returned closure holds a plain this, so it must not be called after the form is gone. Method
// must point to a real handler, which is why Place binds OnClick for buttons only.
TNotifyEvent TMainForm::Handler(TMainFormHandler Method) {
  return [this, Method](TObject* Sender) { (this->*Method)(Sender); };
}

// Every file the game names without a folder is then found beside the program, whatever folder
// it was started from.
void TMainForm::MainFormCreate(TObject*) {
  const std::string Program = Application.ExeName();
  const size_t Slash = Program.rfind('/');
  // ExeName is empty when the system cannot tell; no slash is found then and the current folder
  // stays.
  if (Slash == std::string::npos) return;
  std::error_code Ignored;
  // The slash is kept, so a program directly under the root gives "/" and not an empty path. With
  // the error_code overload a failure throws nothing and leaves the folder unchanged.
  std::filesystem::current_path(Program.substr(0, Slash + 1), Ignored);
}

// Also when the user comes back from another window: a choice changed but not started gives way
// to the stored one.
void TMainForm::MainFormActivate(TObject*) {
  // Filled before the settings are read, so the text appears even when loading fails; the groups
  // then keep their present selection.
  Memo1->SetText(Descramble(DescrambleKey, InfoText));
  if (!LoadSettings()) return;
  RadioGroup1->SetItemIndex(Settings.FullScreen != 0 ? 0 : 1);
  // A depth other than 8 or 16 leaves the choice shown.
  if (Settings.ColorDepth == 8) {
    RadioGroup2->SetItemIndex(0);
  } else if (Settings.ColorDepth == 16) {
    RadioGroup2->SetItemIndex(1);
  }
  RadioGroup3->SetItemIndex(Settings.MusicOn != 0 ? 0 : 1);
}

void TMainForm::SpeedButton1Click(TObject*) {
  Settings.FullScreen = RadioGroup1->ItemIndex() == 0 ? 1 : 0;
  // Any index other than 0 or 1 leaves the stored depth as it is; the music choice below works the
  // same way.
  if (RadioGroup2->ItemIndex() == 0) {
    Settings.ColorDepth = 8;
  } else if (RadioGroup2->ItemIndex() == 1) {
    Settings.ColorDepth = 16;
  }
  if (RadioGroup3->ItemIndex() == 0) {
    Settings.MusicOn = 1;
  } else if (RadioGroup3->ItemIndex() == 1) {
    Settings.MusicOn = 0;
  }
  MusicEnabled = Settings.MusicOn;
  // Saving comes before anything is disabled or hidden, so the early return leaves a dialog that
  // can still be used. Settings and MusicEnabled already hold the new choices by then.
  if (!SaveSettings()) {
    ShowMessage(CreateFailureText(SettingsFileName));
    return;
  }
  RadioGroup1->SetEnabled(false);
  RadioGroup2->SetEnabled(false);
  RadioGroup3->SetEnabled(false);
  btnStart->SetEnabled(false);
  btnReset->SetEnabled(false);
  SetEnabled(false);
  Hide();
  // The dialog's message loop never runs again: the game has the program until it ends it.
  InitGame();
  MainLoop();
}

// Nothing tells the user when no browser opens.
void TMainForm::btnGotoClick(TObject*) { fl_open_uri(WebAddress.data()); }

void TMainForm::btnResetClick(TObject*) {
  // SaveHiScore takes no argument, so the score in memory has to be reset first. It stays 0 when
  // the save fails.
  HiScore = 0;
  if (!SaveHiScore()) ShowMessage(CreateFailureText(HiScoreFileName));
}
