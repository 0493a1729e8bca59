#include "common/ui/spin_edit.h"

namespace trelvane {

SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int step, int value)
    : QSpinBox(parent) {
  setRange(minimum, maximum);
  setSingleStep(step);
  setValue(value);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::Value() const {
  bool isInteger = false;
  const int typed = cleanText().trimmed().toInt(&isInteger);
  return isInteger ? typed : minimum();
}

}  // namespace trelvane
