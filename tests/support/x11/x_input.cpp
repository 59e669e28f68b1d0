/*
 * Turns each action of the user into one run of xdotool. The functions here only build arguments;
 * RunXdotool runs them under XInputTimeout and turns a timeout or a nonzero exit code into a
 * failure that names the command. Each call returns after its xdotool has ended or been killed, so
 * a sequence of calls acts in the order written.
 */
#include "tests/support/x11/x_input.h"

#include <string>

#include "tests/support/x11/child_process.h"

::testing::AssertionResult RunXdotool(const std::vector<std::string>& Args,
                                      const std::function<void()>& WhileWaiting,
                                      std::string* Output) {
  std::vector<std::string> Command = {"xdotool"};
  Command.insert(Command.end(), Args.begin(), Args.end());
  const ProcessResult Result = RunProcess(Command, XInputTimeout, WhileWaiting);
  // Filled before the checks, so the caller gets what was written even when the run failed.
  if (Output) *Output = Result.Output;
  std::string Shown;
  for (const std::string& Arg : Command) Shown += " " + Arg;
  if (!Result.Finished) return ::testing::AssertionFailure() << Shown << ": no end in time";
  if (Result.ExitCode != 0) {
    return ::testing::AssertionFailure() << Shown << ": exit code " << Result.ExitCode;
  }
  return ::testing::AssertionSuccess();
}

XWindowId WaitForWindow(const std::string& TitlePattern,
                        const std::function<void()>& WhileWaiting) {
  std::string Found;
  if (!RunXdotool({"search", "--sync", "--onlyvisible", "--name", TitlePattern}, WhileWaiting,
                  &Found)) {
    return 0;
  }
  // The search writes one id a line and stoul stops at the first line end, so with several matches
  // the first one counts.
  return std::stoul(Found);
}

bool WindowShown(const std::string& TitlePattern, const std::function<void()>& WhileWaiting) {
  // Without --sync the search ends at once, with a nonzero exit code when nothing matches. A run
  // that fails for another reason also counts as not shown.
  return static_cast<bool>(
      RunXdotool({"search", "--onlyvisible", "--name", TitlePattern}, WhileWaiting));
}

::testing::AssertionResult FocusWindow(XWindowId Window,
                                       const std::function<void()>& WhileWaiting) {
  // --sync waits until the focus has moved, so that keys sent next reach this window.
  return RunXdotool({"windowfocus", "--sync", std::to_string(Window)}, WhileWaiting);
}

::testing::AssertionResult ClickAt(XWindowId Window, int X, int Y, int Button,
                                   const std::function<void()>& WhileWaiting) {
  // The pointer is warped there, a real move of it; the click goes through XTEST.
  return RunXdotool({"mousemove", "--window", std::to_string(Window), std::to_string(X),
                     std::to_string(Y), "click", std::to_string(Button)},
                    WhileWaiting);
}

::testing::AssertionResult PressKeys(const std::vector<std::string>& Keys,
                                     const std::function<void()>& WhileWaiting) {
  std::vector<std::string> Args = {"key"};
  Args.insert(Args.end(), Keys.begin(), Keys.end());
  return RunXdotool(Args, WhileWaiting);
}

::testing::AssertionResult TypeText(const std::string& Text,
                                    const std::function<void()>& WhileWaiting) {
  // The two dashes end the options, so a text such as "-5" is typed and not read as one.
  return RunXdotool({"type", "--", Text}, WhileWaiting);
}
