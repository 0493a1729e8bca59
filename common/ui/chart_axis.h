// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/chart_range.h"

namespace trelvane {

// What an axis asks of the chart that holds it. Called on the chart's (the GUI) thread.
class AxisOwner {
 public:
  // The axis' range, scale or fitting changed: the chart is to be redrawn.
  virtual void AxisChanged() = 0;
  // The range an automatic axis along `direction` fits to the chart's data (chart_range.h).
  virtual ValueRange FittedRange(AxisDirection direction) const = 0;

 protected:
  ~AxisOwner() = default;
};

// The left or bottom axis of a chart. A fixed axis shows the range the program sets; an
// automatic one fits the data. SetMaximum refuses a value below the current minimum and
// SetMinimum one above the current maximum (both return false and change nothing), so a range
// never crosses itself; the windows order their settings so that this never happens. A
// zero-width range is accepted.
class ChartAxis {
 public:
  ChartAxis(AxisOwner& owner, AxisDirection direction) : owner_(owner), direction_(direction) {}

  bool SetMinimum(double value);
  bool SetMaximum(double value);
  // Fixes the range to minimum .. maximum (minimum <= maximum), setting the ends in whichever
  // order keeps the range from crossing itself on the way.
  void SetRange(double minimum, double maximum);
  double Minimum() const;
  double Maximum() const;
  void SetAutomatic(bool automatic);
  bool Automatic() const { return automatic_; }
  // A logarithmic axis: decades apart, labelled as powers of ten. An automatic one fits the
  // positive data only; a bar then stands on the axis' lower end, as 0 has no place on it.
  void SetLogarithmic(bool logarithmic);
  bool Logarithmic() const { return logarithmic_; }
  // The range shown: the fitted one of an automatic axis, else the one set.
  ValueRange Shown() const;

 private:
  AxisOwner& owner_;
  AxisDirection direction_;
  bool automatic_ = false;
  bool logarithmic_ = false;
  FixedRange fixed_;
};

}  // namespace trelvane
