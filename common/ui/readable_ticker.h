// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/plot_library.h"

namespace trelvane {

// Tick marks of a vertical axis that never crowd: of the usual "nice" steps the ticker takes the
// one for the most ticks, up to the library's default of five, whose labels still stand at least
// a label's height apart on the plot area's current height. A plot of 112 pixels thus gets three
// or so labels where five would overlap.
class ReadableTicker : public QCPAxisTicker {
 public:
  explicit ReadableTicker(const QCPAxis* axis) : axis_(axis) {}

 protected:
  double getTickStep(const QCPRange& range) override;

 private:
  const QCPAxis* axis_;
};

// Tick marks of a logarithmic axis, whole decades apart, labelled as powers of ten with a
// superscript exponent (10⁻³, 10⁰, 10²) that reads the same in every locale. A tick that is not a
// power of ten keeps the library's label.
class PowerOfTenTicker : public QCPAxisTickerLog {
 protected:
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;
};

}  // namespace trelvane
