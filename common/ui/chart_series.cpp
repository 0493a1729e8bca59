// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_series.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace trelvane {

namespace {

// The samples a series holds itself, for the few that are given as a copy.
class StoredSamples final : public SampleSource {
 public:
  explicit StoredSamples(std::vector<double> values) : values_(std::move(values)) {}
  std::size_t Count() const override { return values_.size(); }
  double Value(std::size_t i) const override { return values_[i]; }
  void Read(std::size_t first, std::span<double> out) const override {
    // Copies as many samples as `out` has room for, so the caller keeps first + out.size() within
    // Count(): of 5 samples, first = 3 with room for 2 takes samples 3 and 4.
    std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(first), out.size(), out.begin());
  }

 private:
  std::vector<double> values_;
};

// One empty source, made at the first call and shared by every series without samples. It lets a
// SampleSeries hold a source from its construction on, so Count(), Value() and Source()
// dereference source_ without a null check.
const std::shared_ptr<const SampleSource>& NoSamples() {
  static const std::shared_ptr<const SampleSource> empty =
      std::make_shared<StoredSamples>(std::vector<double>());
  return empty;
}

}  // namespace

void ChartSeries::Clear() {
  points_.Clear();
  owner_.PointsChanged(place_.DrawingOrder);
}

void ChartSeries::AddPoint(double x, double y, QColor colour) {
  // rgb() gives the colour as opaque: a translucent `colour` loses its alpha here.
  points_.Add({x, y, colour.rgb()});
  owner_.PointsChanged(place_.DrawingOrder);
}

void ChartSeries::AddPointWithInterval(double x, double y, ChartInterval interval, QColor colour) {
  points_.Add({x, y, colour.rgb()}, interval);
  owner_.PointsChanged(place_.DrawingOrder);
}

void ChartSeries::Recolour(std::span<const ColourChange> changes) {
  // The first change whose From matches decides and ends the search. With red to blue and blue to
  // red, a red point turns blue and is not looked at again; were red named twice, the earlier
  // entry would win. Colours are compared without their alpha.
  const auto changed = [changes](QRgb colour) {
    for (const ColourChange& change : changes) {
      if (change.From.rgb() == colour) return change.To.rgb();
    }
    return colour;
  };
  seriesColour_ = QColor::fromRgb(changed(seriesColour_.rgb()));
  points_.Recolour(changed);
  owner_.PointsRecoloured(place_.DrawingOrder);
}

void ChartSeries::SetColour(QColor colour) {
  // The old colour is copied into the change before Recolour overwrites seriesColour_. Points that
  // were added in some other colour match no From and keep theirs.
  const std::array<ColourChange, 1> change{ColourChange{.From = seriesColour_, .To = colour}};
  Recolour(change);
}

void ChartSeries::SetHatches(std::vector<Hatch> hatches) {
  hatches_ = std::move(hatches);
  owner_.PointsRecoloured(place_.DrawingOrder);
}

Hatch ChartSeries::HatchOf(QColor pointColour) const {
  for (const Hatch& hatch : hatches_) {
    if (hatch.PointColour.rgb() == pointColour.rgb()) return hatch;
  }
  return {.PointColour = pointColour, .Pattern = Qt::NoBrush, .Lines = {}};
}

QString ChartSeries::Name() const {
  return place_.Name.isEmpty() ? owner_.DefaultSeriesName(place_.Number) : place_.Name;
}

void ChartSeries::SetName(QString name) {
  place_.Name = std::move(name);
  owner_.PointsChanged(place_.DrawingOrder);
}

void ChartSeries::SetSolidBarStep(double keyStep) {
  solidBarStep_ = keyStep;
  owner_.SeriesLookChanged();
}

void ChartSeries::SetBeyondRangeLabel(QString label) {
  beyondRangeLabel_ = std::move(label);
  owner_.SeriesLookChanged();
}

void ChartSeries::ShowSameAs(const ChartSeries& other) {
  // Only the name is taken from the other's place_: drawing order and number belong to this
  // series' own chart, and the owner is told by that order which graphs to refill.
  if (points_.Points() != other.points_.Points() ||
      points_.Intervals() != other.points_.Intervals() || place_.Name != other.place_.Name) {
    points_ = other.points_;
    place_.Name = other.place_.Name;
    owner_.PointsChanged(place_.DrawingOrder);
  }
  if (solidBarStep_ != other.solidBarStep_ || beyondRangeLabel_ != other.beyondRangeLabel_) {
    solidBarStep_ = other.solidBarStep_;
    beyondRangeLabel_ = other.beyondRangeLabel_;
    owner_.SeriesLookChanged();
  }
  // The palette in force can change the series' own colour and the hatching of its bars.
  const auto sameHatch = [](const Hatch& a, const Hatch& b) {
    // Compared by rgb(), since QColor's own == also tells apart equal colours held in different
    // colour models, which would have the graphs made again for nothing.
    return a.PointColour.rgb() == b.PointColour.rgb() && a.Pattern == b.Pattern &&
           a.Lines.rgb() == b.Lines.rgb();
  };
  if (seriesColour_.rgb() != other.seriesColour_.rgb() ||
      !std::ranges::equal(hatches_, other.hatches_, sameHatch)) {
    seriesColour_ = other.seriesColour_;
    hatches_ = other.hatches_;
    owner_.PointsRecoloured(place_.DrawingOrder);
  }
}

// Does not go through ShowSource, so the owner gets no notice during construction; finiteValues_
// starts as 0 .. 0, which is just what an empty source gives.
SampleSeries::SampleSeries(SeriesOwner& owner, QColor colour, int number, QString name)
    : owner_(owner),
      seriesColour_(colour),
      number_(number),
      name_(std::move(name)),
      source_(NoSamples()) {}

void SampleSeries::Clear() { ShowSource(NoSamples()); }

void SampleSeries::AssignSamples(std::vector<double> values) {
  ShowSource(std::make_shared<StoredSamples>(std::move(values)));
}

void SampleSeries::ShowSource(std::shared_ptr<const SampleSource> source) {
  source_ = std::move(source);
  // `source` must not be null, as it is read here. The range is renewed before the owner is told,
  // so that a chart fitting its axes on the notice finds the new one: samples 3 and 7 give 0 .. 7,
  // samples -2 and 5 give -2 .. 5.
  finiteValues_ = FiniteRangeWithZero(*source_);
  owner_.SeriesLookChanged();
}

void SampleSeries::ShowSameAs(const SampleSeries& other) {
  // Always: a source whose values changed in place is shown again under the same pointer.
  source_ = other.source_;
  finiteValues_ = other.finiteValues_;
  name_ = other.name_;
  seriesColour_ = other.seriesColour_;
  owner_.SeriesLookChanged();
}

void SampleSeries::SetColour(QColor colour) {
  seriesColour_ = colour;
  owner_.SeriesLookChanged();
}

QString SampleSeries::Name() const {
  return name_.isEmpty() ? owner_.DefaultSeriesName(number_) : name_;
}

}  // namespace trelvane
