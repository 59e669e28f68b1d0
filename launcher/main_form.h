#pragma once

#include <memory>

#include "launcher/main_form_layout.h"
#include "platform/lcl_controls.h"
#include "platform/lcl_form.h"
#include "platform/lcl_radio_group.h"

// The options dialog: the information text, the three choices, the best-score reset, the
// maker's web page, and START, which runs the whole game inside its click handler.
class TMainForm : public TForm {
 public:
  // Builds the dialog from MainFormLayout.
  TMainForm();

  std::unique_ptr<TSpeedButton> btnStart;
  std::unique_ptr<TLabel> Label1;
  std::unique_ptr<TMemo> Memo1;
  std::unique_ptr<TRadioGroup> RadioGroup1;
  std::unique_ptr<TRadioGroup> RadioGroup2;
  std::unique_ptr<TSpeedButton> btnReset;
  std::unique_ptr<TRadioGroup> RadioGroup3;
  std::unique_ptr<TSpeedButton> btnGoto;

  // Makes the program's folder the current folder.
  void MainFormCreate(TObject* Sender);
  // Fills the information text and shows the stored choices, at every activation.
  void MainFormActivate(TObject* Sender);
  // START: saves the choices, then hides the dialog and runs the game, which ends the program.
  // When the settings cannot be saved, says so and leaves the dialog as it was.
  void SpeedButton1Click(TObject* Sender);
  // Opens the maker's web page in the desktop's browser.
  void btnGotoClick(TObject* Sender);
  // RESET HI-SCORE: the best score back to 0, saved at once.
  void btnResetClick(TObject* Sender);

 private:
  // Creates the component of one row into its field.
  void Place(const TComponentLayout& Row);
  TNotifyEvent Handler(TMainFormHandler Method);
};

// The one dialog, once the application has created it.
extern TMainForm* MainForm;
