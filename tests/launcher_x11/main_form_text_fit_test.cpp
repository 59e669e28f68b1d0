#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros None and Bool would replace.
#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "launcher/main_form.h"
#include "tests/launcher_x11/main_form_fixture.h"

namespace {

// The room a control leaves its text, in pixels.
struct TTextRoom {
  std::string Name;
  const Fl_Widget& Widget;
  int Width;
  int Height;
};

// A flat button shows its frame while the pointer is over it; its text is centred inside it.
TTextRoom ButtonRoom(const char* Name, const TSpeedButton& Button) {
  const Fl_Widget& W = Button.Widget();
  return {Name, W, W.w() - Fl::box_dw(FL_THIN_UP_BOX), W.h() - Fl::box_dh(FL_THIN_UP_BOX)};
}

// The caption sits on the frame's top line, set in from either end of it.
constexpr int CaptionInset = 6;
// A radio button's round mark is as large as its text, with 2 pixels on either side.
int MarkWidth(const Fl_Widget& Item) { return 2 + Item.labelsize() + 2; }

void AddGroupRooms(const char* Name, const TRadioGroup& Group, std::vector<TTextRoom>& Rooms) {
  const auto& Box = static_cast<const Fl_Group&>(Group.Widget());
  Rooms.push_back({std::string(Name) + " caption", Box, Box.w() - 2 * CaptionInset, Box.h()});
  for (int I = 0; I < Box.children(); ++I) {
    const Fl_Widget& Item = *Box.child(I);
    Rooms.push_back({std::string(Name) + " item " + std::to_string(I), Item,
                     Item.w() - MarkWidth(Item), Item.h()});
  }
}

}  // namespace

// Text that runs past its control's bounds is painted over by the control beside it as soon as
// that one redraws (a flat button does whenever the pointer crosses it). Measured at the font and
// size each control draws its text in.
TEST_F(MainFormTest, EveryCaptionLabelAndItemFitsInsideItsControl) {
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  std::vector<TTextRoom> Rooms = {
      ButtonRoom("btnStart", *Form->btnStart),
      ButtonRoom("btnReset", *Form->btnReset),
      ButtonRoom("btnGoto", *Form->btnGoto),
      // A label's text starts at its left edge.
      {"Label1", Form->Label1->Widget(), Form->Label1->Width(), Form->Label1->Height()},
  };
  AddGroupRooms("RadioGroup1", *Form->RadioGroup1, Rooms);
  AddGroupRooms("RadioGroup2", *Form->RadioGroup2, Rooms);
  AddGroupRooms("RadioGroup3", *Form->RadioGroup3, Rooms);

  for (const TTextRoom& Room : Rooms) {
    const Fl_Widget& W = Room.Widget;
    ASSERT_NE(W.label(), nullptr) << Room.Name;
    fl_font(W.labelfont(), W.labelsize());
    int Width = 0;
    int Height = 0;
    fl_measure(W.label(), Width, Height, 0);
    EXPECT_GT(Width, 0) << Room.Name;
    EXPECT_LE(Width, Room.Width) << Room.Name << ": \"" << W.label() << "\" at "
                                 << Fl::get_font_name(W.labelfont()) << " " << W.labelsize();
    EXPECT_LE(Height, Room.Height) << Room.Name << ": \"" << W.label() << "\"";
  }

  // The items lie inside their group's frame.
  for (const TRadioGroup* Group :
       {Form->RadioGroup1.get(), Form->RadioGroup2.get(), Form->RadioGroup3.get()}) {
    const auto& Box = static_cast<const Fl_Group&>(Group->Widget());
    const int Inside = Fl::box_dx(FL_ENGRAVED_FRAME);
    for (int I = 0; I < Box.children(); ++I) {
      const Fl_Widget& Item = *Box.child(I);
      EXPECT_GE(Item.x(), Box.x() + Inside) << Box.label() << " item " << I;
      EXPECT_LE(Item.x() + Item.w(), Box.x() + Box.w() - Inside) << Box.label() << " item " << I;
      EXPECT_LE(Item.y() + Item.h(), Box.y() + Box.h() - Inside) << Box.label() << " item " << I;
    }
  }
}

// What the user sees of "Please visit us:": every pixel of its text left of the label's right
// edge, so that the web button beside it never paints over the colon.
TEST_F(MainFormTest, TheLabelsTextIsDrawnInsideItsBounds) {
  ASSERT_NO_FATAL_FAILURE(ShowForm());
  Fl::flush();
  const TLabel& Label = *Form->Label1;
  // From the label's left edge up to the web button.
  const int Left = Label.Left();
  const int Width = Form->btnGoto->Left() - Left;
  const int Height = Label.Height();
  Form->Window().make_current();
  std::unique_ptr<uchar[]> Pixels(fl_read_image(nullptr, Left, Label.Top(), Width, Height));
  ASSERT_NE(Pixels, nullptr);
  uchar Red, Green, Blue;
  Fl::get_color(Form->Window().color(), Red, Green, Blue);
  int InkRight = -1;
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      const uchar* Pixel = &Pixels[(Y * Width + X) * 3];
      if (Pixel[0] != Red || Pixel[1] != Green || Pixel[2] != Blue)
        InkRight = std::max(InkRight, X);
    }
  }
  ASSERT_GE(InkRight, 0) << "no text drawn";
  EXPECT_LT(Left + InkRight, Label.Left() + Label.Width());
}
