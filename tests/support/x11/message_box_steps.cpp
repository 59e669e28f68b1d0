/*
 * Watches this process's message boxes from FLTK timeouts, and plays the user who closes them.
 * Look runs again and again, records a new modal window and arms GiveUp as a fallback.
 * MessageBoxCloser works from outside through xdotool: it starts the search when constructed, and
 * Closed waits for it and starts another after a failure.
 */
#include "tests/support/x11/message_box_steps.h"

// After gtest, whose names Xlib's macros would replace.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "tests/support/x11/fltk_steps.h"
#include "tests/support/x11/program_steps.h"

MessageWatch::MessageWatch() { Fl::add_timeout(0.0, Look, this); }

MessageWatch::~MessageWatch() {
  // Both timeouts hold this object's address, so neither may stay pending after it.
  Fl::remove_timeout(Look, this);
  Fl::remove_timeout(GiveUp, this);
}

::testing::AssertionResult MessageWatch::ShowedOne(const std::string& Title,
                                                   const std::string& Text) const {
  if (Seen.size() != 1) {
    return ::testing::AssertionFailure() << Seen.size() << " message boxes shown";
  }
  const TShownBox& Box = Seen.front();
  if (Box.Title != Title) return ::testing::AssertionFailure() << "titled \"" << Box.Title << "\"";
  for (const std::string& Label : Box.Labels) {
    if (Label == Text) return ::testing::AssertionSuccess();
  }
  auto Failure = ::testing::AssertionFailure() << "the box says";
  for (const std::string& Label : Box.Labels) Failure << " \"" << Label << "\"";
  return Failure;
}

// A message box runs its own event loop, in which FLTK's timeouts go on.
void MessageWatch::Look(void* Self) {
  auto& Watch = *static_cast<MessageWatch*>(Self);
  Fl_Window* Box = Fl::modal();
  // A box stays up for many looks, and Current keeps it from being recorded at each one.
  if (Box && Box != Watch.Current) {
    Watch.Current = Box;
    Watch.Seen.push_back({Box->label() ? Box->label() : "", LabelsInside(*Box)});
    Fl::add_timeout(20.0, GiveUp, Self);
  } else if (!Box && Watch.Current) {
    Watch.Current = nullptr;
    // The box closed in time; its timeout must not fire on a later one.
    Fl::remove_timeout(GiveUp, Self);
  }
  Fl::repeat_timeout(0.02, Look, Self);
}

void MessageWatch::GiveUp(void*) {
  ADD_FAILURE() << "the message box was not closed";
  // Hiding the box lets its event loop return, so the test goes on, already marked as failed.
  if (Fl::modal()) Fl::modal()->hide();
}

// Pattern is declared before User and so is set first, which StartUser relies on.
MessageBoxCloser::MessageBoxCloser(const std::string& TitlePattern)
    : Pattern(TitlePattern), User(StartUser()) {}

std::unique_ptr<ChildProcess> MessageBoxCloser::StartUser() const {
  // %1 is the first window found. Window 0 makes xdotool type through XTEST into the focused
  // window; without it the key would go to %1 as a synthetic event.
  return std::make_unique<ChildProcess>(
      std::vector<std::string>{"xdotool", "search", "--sync", "--onlyvisible", "--name", Pattern,
                               "windowfocus", "--sync", "%1", "key", "--window", "0", "Escape"});
}

::testing::AssertionResult MessageBoxCloser::Closed(const std::function<void()>& WhileWaiting) {
  const auto Deadline = std::chrono::steady_clock::now() + MessageBoxCloseLimit;
  for (;;) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
        Deadline - std::chrono::steady_clock::now());
    // Left shrinks from try to try, so all tries share one limit.
    if (!EndsWithin(*User, Left, WhileWaiting)) {
      return ::testing::AssertionFailure()
             << "no message box matching \"" << Pattern << "\" was closed";
    }
    if (User->ExitCode() == 0) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= Deadline) {
      return ::testing::AssertionFailure() << "xdotool failed";
    }
    User = StartUser();
  }
}
