/*
 * Plays the user's part towards a whole program: waits for its end, matches its title, measures
 * its window and asks it to close. EndsWithin only watches and leaves the program running on
 * failure; killing it is up to the ChildProcess that the caller holds.
 */
#include "tests/support/x11/program_steps.h"

#include <X11/Xlib.h>

#include <memory>
#include <string_view>

::testing::AssertionResult EndsWithin(ChildProcess& Program, std::chrono::milliseconds Limit,
                                      const std::function<void()>& WhileWaiting) {
  const auto Deadline = std::chrono::steady_clock::now() + Limit;
  // Poll looks before the clock is read, so a program that has already ended passes even when
  // Limit is zero or negative.
  while (!Program.Poll(std::chrono::milliseconds(10))) {
    if (std::chrono::steady_clock::now() >= Deadline) {
      return ::testing::AssertionFailure() << "the program did not end in time";
    }
    if (WhileWaiting) WhileWaiting();
  }
  return ::testing::AssertionSuccess();
}

std::string ExactTitle(const std::string& Title) {
  std::string Pattern = "^";
  for (const char C : Title) {
    // The title "Save (1)?" becomes "^Save \(1\)\?$".
    if (std::string_view(".^$|()[]{}*+?\\").find(C) != std::string_view::npos) Pattern += '\\';
    Pattern += C;
  }
  return Pattern + "$";
}

// xdotool writes "  Geometry: 320x256" on a line of its own.
std::string WindowSize(XWindowId Target) {
  std::string Output;
  if (!RunXdotool({"getwindowgeometry", std::to_string(Target)}, {}, &Output)) return "";
  constexpr std::string_view Label = "Geometry: ";
  const size_t Start = Output.find(Label);
  if (Start == std::string::npos) return "";
  // Without a line end after the size, find gives npos and substr keeps the rest.
  const std::string Size = Output.substr(Start + Label.size());
  return Size.substr(0, Size.find('\n'));
}

::testing::AssertionResult ClickCloseBox(XWindowId Target) {
  const std::unique_ptr<Display, int (*)(Display*)> X(XOpenDisplay(nullptr), XCloseDisplay);
  if (!X) return ::testing::AssertionFailure() << "cannot open the display";
  XEvent Close{};
  Close.xclient.type = ClientMessage;
  Close.xclient.window = Target;
  Close.xclient.message_type = XInternAtom(X.get(), "WM_PROTOCOLS", False);
  Close.xclient.format = 32;
  Close.xclient.data.l[0] = static_cast<long>(XInternAtom(X.get(), "WM_DELETE_WINDOW", False));
  Close.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events it selected.
  if (!XSendEvent(X.get(), Target, False, NoEventMask, &Close)) {
    return ::testing::AssertionFailure() << "cannot send the close request";
  }
  // Returns once the server has handled the request; the program may still need time to act on it.
  XSync(X.get(), False);
  return ::testing::AssertionSuccess();
}
