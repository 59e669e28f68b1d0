#pragma once

#include <string>
#include <vector>

#include "platform/lcl_control.h"

// A titled frame of radio buttons, laid out in columns, of which at most one is selected.
// The arrow keys move the selection between its buttons.
class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TForm& Parent);

  void SetItems(const std::vector<std::string>& Items);
  int ItemCount() const;
  // At least 1.
  void SetColumns(int Columns);
  int Columns() const { return ColumnCount; }

  // The selected item, from 0; -1 when none is. Throws std::out_of_range for an index that
  // names no item.
  void SetItemIndex(int Index);
  int ItemIndex() const;

  // Focuses the selected button, or the first when none is selected.
  void SetFocus() override;

 private:
  void BoundsChanged() override { Arrange(); }
  void Arrange();

  int ColumnCount = 1;
};
