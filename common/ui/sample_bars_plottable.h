// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/sample_source.h"
#include "common/ui/plot_library.h"

namespace trelvane {

// Draws one value per sample index (x = index) as thin bars from 0. A repaint reads only the
// samples inside the visible key range and, where several fall on one pixel column, draws a
// single stroke covering their smallest and largest value: the picture is the same as one bar
// per sample, at a cost bounded by the chart's width.
class SampleBarsPlottable : public QCPAbstractPlottable {
 public:
  SampleBarsPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis);

  // The source stays owned by the caller and must outlive the plottable or the next call; lowest
  // and highest are its finite range with 0, which the value range reports.
  void SetSamples(const SampleSource* values, double lowest, double highest);
  // Test seam: undecimated, every sample is drawn as a bar of its own at its own x, the plain
  // picture the decimated one must equal.
  void SetDecimated(bool decimated) { decimated_ = decimated; }

  double selectTest(const QPointF& pos, bool onlySelectable,
                    QVariant* details = nullptr) const override;
  QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                         const QCPRange& inKeyRange = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

 private:
  const SampleSource* values_ = nullptr;
  double lowest_ = 0;
  double highest_ = 0;
  bool decimated_ = true;
};

}  // namespace trelvane
