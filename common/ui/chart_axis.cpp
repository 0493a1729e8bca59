// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_axis.h"

namespace trelvane {

// Changes an axis' settings and answers its range. An accepted change is reported to the owner, a
// refused one is not. While automatic, the range comes from the owner's fit and the fixed one
// waits underneath.
bool ChartAxis::SetMinimum(double value) {
  if (!fixed_.SetMinimum(value)) return false;
  owner_.AxisChanged();
  return true;
}

bool ChartAxis::SetMaximum(double value) {
  if (!fixed_.SetMaximum(value)) return false;
  owner_.AxisChanged();
  return true;
}

void ChartAxis::SetRange(double minimum, double maximum) {
  // From 0..10 to 20..30 the maximum goes first, as a minimum of 20 would be refused above 10.
  if (minimum > fixed_.Maximum()) {
    SetMaximum(maximum);
    SetMinimum(minimum);
  } else {
    SetMinimum(minimum);
    SetMaximum(maximum);
  }
}

double ChartAxis::Minimum() const {
  return automatic_ ? owner_.FittedRange(direction_).Lowest : fixed_.Minimum();
}

double ChartAxis::Maximum() const {
  return automatic_ ? owner_.FittedRange(direction_).Highest : fixed_.Maximum();
}

ValueRange ChartAxis::Shown() const {
  return automatic_ ? owner_.FittedRange(direction_)
                    : ValueRange{fixed_.Minimum(), fixed_.Maximum()};
}

void ChartAxis::SetAutomatic(bool automatic) {
  automatic_ = automatic;
  owner_.AxisChanged();
}

void ChartAxis::SetLogarithmic(bool logarithmic) {
  logarithmic_ = logarithmic;
  owner_.AxisChanged();
}

}  // namespace trelvane
