#pragma once

#include <QSpinBox>

namespace trelvane {

// An integer entry with a minimum, a maximum and a step. Value() reads the integer typed in it,
// or the minimum when the text is not an integer, without clamping; a value outside the range
// goes to the nearer bound when the entry loses the focus (before a button's click is handled)
// and when the program sets it.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  SpinEdit(QWidget* parent, int minimum, int maximum, int step, int value);

  int Value() const;
  void SetValue(int value) { setValue(value); }
};

}  // namespace trelvane
