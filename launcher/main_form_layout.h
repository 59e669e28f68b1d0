#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

class TMainForm;
class TObject;

// The options dialog as it is laid out: the form's own properties and its components in
// creation order, with their bounds in the client area, captions, items and handlers. The form
// is built from this table alone.

// The dialog's components, named as the form's fields that hold them.
enum class TMainFormComponent {
  btnStart,
  btnReset,
  btnGoto,
  RadioGroup1,
  RadioGroup2,
  RadioGroup3,
  Label1,
  Memo1,
};

using TMainFormHandler = void (TMainForm::*)(TObject* Sender);

struct TComponentLayout {
  TMainFormComponent Component;
  int Left;
  int Top;
  int Width;
  int Height;
  std::string_view Caption;
  // A radio group's items, its columns and the item selected at first; unused by the others.
  std::array<std::string_view, 2> Items;
  int Columns;
  int ItemIndex;
  // A button's OnClick; none for the others.
  TMainFormHandler OnClick;
};

struct TFormLayout {
  std::string_view Caption;
  int ClientWidth;
  int ClientHeight;
  // The control that has the keyboard when the dialog first shows.
  TMainFormComponent ActiveControl;
  TMainFormHandler OnCreate;
  TMainFormHandler OnActivate;
  std::array<TComponentLayout, 8> Components;
};

extern const TFormLayout MainFormLayout;

// The maker's web host: btnGoto's caption names it, and its click opens the home page there.
inline constexpr char WebHost[] = "www.quillmoor.example";

// The texts one after another, ending in a NUL, as a constant.
template <std::size_t... Sizes>
constexpr auto JoinedText(const char (&... Parts)[Sizes]) {
  std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> Text{};
  auto Next = Text.begin();
  ((Next = std::copy_n(Parts, Sizes - 1, Next)), ...);
  return Text;
}
