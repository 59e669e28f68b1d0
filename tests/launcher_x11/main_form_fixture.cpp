#include "tests/launcher_x11/main_form_fixture.h"

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/x.H>

#include "tests/support/game_globals.h"
#include "tests/support/x_input.h"

void MainFormTest::SetUp() {
  ResetGameGlobals();
  Application.Title = "Snorl Wumple";
}

void MainFormTest::TearDown() {
  Form.reset();
  if (fl_display) XSync(fl_display, False);
}

void MainFormTest::ShowForm() {
  Form = std::make_unique<TMainForm>();
  const TNotifyEvent Activate = Form->OnActivate;
  Form->OnActivate = [this, Activate](TObject* Sender) {
    Activate(Sender);
    ++Activations;
  };
  Form->Show();
  ASSERT_TRUE(RunUntil([this] { return Activations == 1; })) << "the dialog was not activated";
}

void MainFormTest::SwitchAwayAndBack() {
  Fl_Window Other(100, 100, 200, 100, "Launcher Test Other Window");
  Other.show();
  const XWindowId OtherId = WaitForWindow("^Launcher Test Other Window$", FltkStep);
  ASSERT_NE(OtherId, 0u);
  const int Before = Activations;
  ASSERT_TRUE(FocusWindow(OtherId, FltkStep));
  ASSERT_TRUE(FocusWindow(fl_xid(&Form->Window()), FltkStep));
  ASSERT_TRUE(RunUntil([&] { return Activations == Before + 1; }))
      << "the dialog was not activated again";
}

MessageWatch::MessageWatch() { Fl::add_timeout(0.0, Look, this); }

MessageWatch::~MessageWatch() {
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

namespace {

void CollectLabels(Fl_Widget& Widget, std::vector<std::string>& Out) {
  Fl_Group* Group = Widget.as_group();
  for (int I = 0; Group && I < Group->children(); ++I) {
    Fl_Widget& Child = *Group->child(I);
    if (Child.label()) Out.push_back(Child.label());
    CollectLabels(Child, Out);
  }
}

}  // namespace

// A message box runs its own event loop, in which FLTK's timeouts go on.
void MessageWatch::Look(void* Self) {
  auto& Watch = *static_cast<MessageWatch*>(Self);
  Fl_Window* Box = Fl::modal();
  if (Box && Box != Watch.Current) {
    Watch.Current = Box;
    Watch.Seen.push_back({Box->label() ? Box->label() : "", {}});
    CollectLabels(*Box, Watch.Seen.back().Labels);
    Fl::add_timeout(20.0, GiveUp, Self);
  } else if (!Box && Watch.Current) {
    Watch.Current = nullptr;
    Fl::remove_timeout(GiveUp, Self);
  }
  Fl::repeat_timeout(0.02, Look, Self);
}

void MessageWatch::GiveUp(void*) {
  ADD_FAILURE() << "the message box was not closed";
  if (Fl::modal()) Fl::modal()->hide();
}
