#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/x11/child_process.h"

class Fl_Window;

// Message boxes of this process, and the user's side of them.

constexpr std::chrono::seconds MessageBoxCloseLimit{10};

// A message box as it was shown: its window's title and the labels inside it.
struct TShownBox {
  std::string Title;
  std::vector<std::string> Labels;
};

// Records every message box shown while it lives, and closes a box that no one else closes after
// a while, so that a test never hangs on one.
class MessageWatch {
 public:
  MessageWatch();
  ~MessageWatch();
  MessageWatch(const MessageWatch&) = delete;
  MessageWatch& operator=(const MessageWatch&) = delete;

  const std::vector<TShownBox>& Boxes() const { return Seen; }

  // Whether exactly one box was shown, titled Title and saying Text.
  ::testing::AssertionResult ShowedOne(const std::string& Title, const std::string& Text) const;

 private:
  static void Look(void* Self);
  static void GiveUp(void*);

  std::vector<TShownBox> Seen;
  const Fl_Window* Current = nullptr;
};

// The user's side of a message box: finds it by its title, as a window of its own, gives it the
// focus and closes it with Escape. A try that fails (the box's window can come and go while
// xdotool looks at it) is made again until the limit.
class MessageBoxCloser {
 public:
  // TitlePattern: a regular expression for the box's title.
  explicit MessageBoxCloser(const std::string& TitlePattern);

  // Whether the user found the box and closed it within MessageBoxCloseLimit. WhileWaiting, when
  // given, runs meanwhile: the test's own event loop.
  ::testing::AssertionResult Closed(const std::function<void()>& WhileWaiting = {});

 private:
  std::unique_ptr<ChildProcess> StartUser() const;

  std::string Pattern;
  std::unique_ptr<ChildProcess> User;
};
