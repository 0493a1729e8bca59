// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/sample_source.h"
#include "common/ui/chart_data.h"
#include "common/ui/chart_range.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace trelvane {

static_assert(std::is_same_v<Rgb, QRgb>, "a chart point's colour is a QRgb");

// What a series asks of the chart that holds it. Called on the chart's (the GUI) thread.
class SeriesOwner {
 public:
  // The points of the point series at `drawingOrder` changed: its graphs are to be refilled.
  virtual void PointsChanged(int drawingOrder) = 0;
  // Anything else of a series that changes the picture or the fitted ranges.
  virtual void SeriesLookChanged() = 0;
  // The colours of the point series at `drawingOrder` changed: its graphs are to be made again.
  virtual void PointsRecoloured(int drawingOrder) = 0;
  // The name of a series numbered `number` that was created without one.
  virtual QString DefaultSeriesName(int number) const = 0;

 protected:
  ~SeriesOwner() = default;
};

// Where a chart placed a series when it added it.
struct SeriesPlace {
  int DrawingOrder = 0;  // among the chart's point series: 0 is drawn first, at the bottom
  int Number = 1;        // 1 for the chart's first series of either kind
  QString Name;          // empty: the series is called after the chart
};

// One colour of a series' points taking another.
struct ColourChange {
  QColor From;
  QColor To;
};

// Lines drawn over the points of one colour of a bar series, so that bars of different colours
// stay apart without colour too.
struct Hatch {
  QColor PointColour;                    // the bars hatched
  Qt::BrushStyle Pattern = Qt::NoBrush;  // a hatching pattern (Qt::BDiagPattern, ...)
  QColor Lines;                          // the colour of the hatching's lines
};

// A series of individually added points (a few thousand at most). Every point keeps its own
// colour; points of one colour are drawn together, series in the order they were added.
// Made by Chart::AddSeries, which stays its owner.
class ChartSeries {
 public:
  ChartSeries(SeriesOwner& owner, SeriesKind kind, QColor colour, SeriesPlace place)
      : owner_(owner), kind_(kind), seriesColour_(colour), place_(std::move(place)) {}

  void Clear();
  // Adds (x, y) in the given colour; points are never labelled in this program.
  void AddPoint(double x, double y, QColor colour);
  // Adds a Marker point (x, y) standing for the interval [low, high] of y.
  void AddPointWithInterval(double x, double y, ChartInterval interval, QColor colour);
  // The colour the series was created with (or last given), the one its points take by default.
  QColor SeriesColor() const { return seriesColour_; }
  // Every point of a colour named as a From, and the series colour if it is one, takes its To; a
  // point takes at most one change, so colours can be swapped. The points stay where they are.
  void Recolour(std::span<const ColourChange> changes);
  // The series and the points of its colour take `colour`.
  void SetColour(QColor colour);
  // The hatching of bars by colour (Bar series only); bars of a colour not named are not hatched.
  void SetHatches(std::vector<Hatch> hatches);
  // The hatching drawn over the bars of `pointColour`; a Hatch of Qt::NoBrush if none.
  Hatch HatchOf(QColor pointColour) const;
  SeriesKind Kind() const { return kind_; }
  const std::vector<ChartPoint>& Points() const { return points_.Points(); }
  // The interval of each point, in the order of Points(); empty unless points were added with one.
  const std::vector<ChartInterval>& Intervals() const { return points_.Intervals(); }
  int Count() const { return static_cast<int>(points_.Points().size()); }
  // Where the series stands in its chart's drawing order: 0 is drawn first, at the bottom.
  int DrawingOrder() const { return place_.DrawingOrder; }
  // The series' number in its chart, over both kinds in the order they were added, from 1.
  int Number() const { return place_.Number; }
  // The name exported data calls the series by: the one it was created with, or the chart's.
  QString Name() const;
  // Renames the series; empty: called after the chart again.
  void SetName(QString name);
  // Bars whose points stand keyStep apart along x are drawn at least as wide as that step is in
  // pixels at every redraw, so that a run of neighbouring bars is one solid area at any zoom
  // instead of thin bars with background between them. Bars only; 0 (the default) keeps the pen
  // width the series was created with.
  void SetSolidBarStep(double keyStep);
  double SolidBarStep() const { return solidBarStep_; }
  // A point beyond an end of the bottom axis' range is not lost from sight: the chart shows it at
  // that end of the plot area as an arrow pointing out, "<label> <x> →" or "← <label> <x>", in the
  // series' colour. Without a label (the default) such a point is simply not drawn.
  void SetBeyondRangeLabel(QString label);
  const QString& BeyondRangeLabel() const { return beyondRangeLabel_; }
  // Takes the points, name, bar step, range label, colour and hatching of `other`, a series of the
  // same kind in a chart that this one copies. Only what differs is taken, so that following a
  // chart that redraws without a change refills nothing.
  void ShowSameAs(const ChartSeries& other);

 private:
  SeriesOwner& owner_;
  SeriesKind kind_;
  QColor seriesColour_;
  SeriesPlace place_;
  PointList points_;
  double solidBarStep_ = 0;
  QString beyondRangeLabel_;
  std::vector<Hatch> hatches_;
};

// One value per sample index (point i stands at x = i), millions of them, read from a
// SampleSource: the series keeps no copy. Drawn as thin bars from 0 in the series' colour; a
// repaint reads only the visible index range and draws at most two strokes per pixel column.
// Made by Chart::AddSampleSeries, which stays its owner.
class SampleSeries {
 public:
  SampleSeries(SeriesOwner& owner, QColor colour, int number, QString name);

  void Clear();
  // Shows a copy of `values`.
  void AssignSamples(std::vector<double> values);
  // Shows the samples of `source`, which the series keeps and reads at every repaint. The range an
  // automatic axis fits is taken from the source here, once: a source whose values change must be
  // shown again.
  void ShowSource(std::shared_ptr<const SampleSource> source);
  QColor SeriesColor() const { return seriesColour_; }
  // The series' number in its chart, over both kinds in the order they were added, from 1.
  int Number() const { return number_; }
  // The bars take `colour` from the next drawing on.
  void SetColour(QColor colour);
  int Count() const { return static_cast<int>(source_->Count()); }
  // The value of sample i (0 <= i < Count()): the one way readers outside the chart take a sample.
  double Value(std::size_t i) const { return source_->Value(i); }
  // The name exported data calls the series by: the one it was created with, or the chart's.
  QString Name() const;
  // The samples shown, for the chart to draw.
  const SampleSource& Source() const { return *source_; }
  // The smallest and largest finite sample with the bars' base 0, as of the last ShowSource.
  ValueRange FiniteValues() const { return finiteValues_; }
  // Shows the source `other` shows, with the range it found there, without reading the samples
  // again: for a chart that copies another.
  void ShowSameAs(const SampleSeries& other);

 private:
  SeriesOwner& owner_;
  QColor seriesColour_;
  int number_;
  QString name_;
  std::shared_ptr<const SampleSource> source_;
  ValueRange finiteValues_;
};

}  // namespace trelvane
