/*
 * Connects to the desktop, then creates the main form and runs its events.
 */
#include "launcher/program_main.h"

#include "launcher/main_form.h"
#include "platform/lcl_application.h"

void ProgramMain() {
  Application.Title = "Snorl Wumple";
  Application.Initialize();
  Application.CreateForm(MainForm);
  Application.Run();
}
