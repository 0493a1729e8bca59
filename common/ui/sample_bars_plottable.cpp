// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/sample_bars_plottable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace trelvane {

SampleBarsPlottable::SampleBarsPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis) {}

void SampleBarsPlottable::SetSamples(const SampleSource* values, double lowest, double highest) {
  values_ = values;
  lowest_ = lowest;
  highest_ = highest;
}

double SampleBarsPlottable::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange SampleBarsPlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
  foundRange = values_ != nullptr && values_->Count() > 0;
  return foundRange ? QCPRange(0, static_cast<double>(values_->Count() - 1)) : QCPRange();
}

QCPRange SampleBarsPlottable::getValueRange(bool& foundRange, QCP::SignDomain,
                                            const QCPRange&) const {
  foundRange = values_ != nullptr && values_->Count() > 0;
  return foundRange ? QCPRange(lowest_, highest_) : QCPRange();
}

void SampleBarsPlottable::draw(QCPPainter* painter) {
  QCPAxis* keyAxis = mKeyAxis.data();
  QCPAxis* valueAxis = mValueAxis.data();
  if (keyAxis == nullptr || valueAxis == nullptr || values_ == nullptr || values_->Count() == 0) {
    return;
  }

  // Visible index range.
  const QCPRange keys = keyAxis->range();
  const double lastIndex = static_cast<double>(values_->Count() - 1);
  const double firstKey = std::max(0.0, std::ceil(keys.lower));
  const double lastKey = std::min(lastIndex, std::floor(keys.upper));
  if (!(firstKey <= lastKey)) return;
  const auto first = static_cast<std::size_t>(firstKey);
  const auto last = static_cast<std::size_t>(lastKey);

  // Values far outside the axis rect are drawn to just beyond its edge, so that huge or
  // infinite samples neither overflow pixel arithmetic nor slow the painter down.
  const QRect area = clipRect();
  const double edgeLow = area.top() - 2.0;
  const double edgeHigh = area.bottom() + 2.0;
  const auto toPixel = [&](double value) {
    return std::clamp(valueAxis->coordToPixel(value), edgeLow, edgeHigh);
  };

  QPen pen(mPen.color());
  pen.setCosmetic(true);
  pen.setWidth(1);
  painter->setAntialiasing(false);
  painter->setPen(pen);

  // Strokes are painted in batches, so that an undecimated drawing of millions of samples never
  // holds them all.
  constexpr std::size_t kBatch = 4096;
  std::vector<QLineF> strokes;
  strokes.reserve(kBatch);
  const auto paint = [&] {
    painter->drawLines(strokes.data(), static_cast<int>(strokes.size()));
    strokes.clear();
  };
  const auto add = [&](const QLineF& stroke) {
    strokes.push_back(stroke);
    if (strokes.size() == kBatch) paint();
  };

  // Decimation: one stroke per pixel column, from the column's lowest to its highest value,
  // both taken together with the bars' base 0. The stroke stands in the middle of column
  // floor(x), where an aliased one-pixel bar at x is drawn, so that it covers exactly the pixels
  // of the bars it stands for.
  const double base = toPixel(0);
  double column = 0;
  bool open = false;
  double low = 0;
  double high = 0;
  const auto flush = [&] {
    if (open) add(QLineF(column + 0.5, toPixel(low), column + 0.5, toPixel(high)));
  };
  // The visible samples are read a chunk at a time: a source may compute them.
  std::array<double, 1024> chunk;
  for (std::size_t chunkFirst = first; chunkFirst <= last; chunkFirst += chunk.size()) {
    const std::size_t size = std::min(chunk.size(), last + 1 - chunkFirst);
    values_->Read(chunkFirst, std::span<double>(chunk).first(size));
    for (std::size_t j = 0; j < size; ++j) {
      const double value = chunk[j];
      if (std::isnan(value)) continue;
      const double x = keyAxis->coordToPixel(static_cast<double>(chunkFirst + j));
      if (!decimated_) {
        add(QLineF(x, base, x, toPixel(value)));
        continue;
      }
      const double pixelColumn = std::floor(x);
      if (!open || pixelColumn != column) {
        flush();
        column = pixelColumn;
        open = true;
        low = 0;
        high = 0;
      }
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  flush();
  paint();
}

void SampleBarsPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->fillRect(rect, mPen.color());
}

}  // namespace trelvane
