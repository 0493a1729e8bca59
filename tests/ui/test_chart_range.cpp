// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules an automatic axis fits its range by, the fixed range's refusal to cross itself and the
// ranges handed to the plot library: all without a widget.
#include "common/ui/chart_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace trelvane {
namespace {

// NaN and the infinities stand in the tables as values a fit has to skip, so an expected range
// holding a finite number also proves that none of them leaked in.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr auto kX = AxisDirection::Horizontal;
constexpr auto kY = AxisDirection::Vertical;

// One row of the point fit. The same points can be fitted along either direction: with kX the
// first coordinate counts, with kY the second.
struct PointCase {
  const char* Name;
  bool Logarithmic;
  AxisDirection Direction;
  SeriesKind Kind;
  std::vector<ChartPoint> Points;
  // Each interval is a pair of lower and upper end along y, given per point in the rows that use
  // it; empty means the series has none.
  std::vector<ChartInterval> Intervals;
  std::vector<double> TakenBefore;  // what other series put into the fit first
  ValueRange Expected;
};

// Bars add their base 0 only along y, only on a linear axis and only when there is a bar: heights
// 2 and 3 fit 0 .. 3, while the same kind of series along x keeps 1 .. 2. A fit that took nothing
// reads 0 .. 0.
TEST(ChartRange, PointSeriesFit) {
  // On a logarithmic axis each interval end is judged by itself: of {-1, 0.03} the lower end is
  // dropped, yet 0.03 still becomes the top of the fit.
  const std::vector<PointCase> cases{
      {"line along y",
       false,
       kY,
       SeriesKind::FastLine,
       {{0, -1}, {1, 2.5}, {2, 0.5}},
       {},
       {},
       {-1, 2.5}},
      {"line along x",
       false,
       kX,
       SeriesKind::FastLine,
       {{0, -1}, {1, 2.5}, {2, 0.5}},
       {},
       {},
       {0, 2}},
      {"bars stand on 0", false, kY, SeriesKind::Bar, {{0, 2}, {1, 3}}, {}, {}, {0, 3}},
      {"bars hang from 0", false, kY, SeriesKind::Bar, {{0, -2}, {1, -3}}, {}, {}, {-3, 0}},
      {"bars add no 0 along x", false, kX, SeriesKind::Bar, {{1, 5}, {2, 6}}, {}, {}, {1, 2}},
      {"no bars, no base", false, kY, SeriesKind::Bar, {}, {}, {5}, {5, 5}},
      {"bars on a logarithmic axis have no base",
       true,
       kY,
       SeriesKind::Bar,
       {{0, 0.5}, {1, 2}},
       {},
       {},
       {0.5, 2}},
      {"intervals widen y",
       false,
       kY,
       SeriesKind::Marker,
       {{0, 1}, {1, 2}},
       {{0.2, 1.5}, {2, 7}},
       {},
       {0.2, 7}},
      {"intervals stay off x",
       false,
       kX,
       SeriesKind::Marker,
       {{3, 1}, {4, 2}},
       {{-100, 100}, {-100, 100}},
       {},
       {3, 4}},
      {"values that are not finite are left out",
       false,
       kY,
       SeriesKind::FastLine,
       {{0, kNaN}, {1, kInf}, {2, -kInf}, {3, 4}},
       {},
       {},
       {4, 4}},
      {"nothing finite", false, kY, SeriesKind::FastLine, {{0, kNaN}}, {}, {}, {0, 0}},
      {"no points", false, kY, SeriesKind::FastLine, {}, {}, {}, {0, 0}},
      {"one value: zero width", false, kY, SeriesKind::FastLine, {{0, 3}, {1, 3}}, {}, {}, {3, 3}},
      {"logarithmic: positive values only",
       true,
       kY,
       SeriesKind::FastLine,
       {{0, 0}, {1, 1e-3}, {2, -1}, {3, 0.5}},
       {},
       {},
       {1e-3, 0.5}},
      {"logarithmic: interval ends",
       true,
       kY,
       SeriesKind::Marker,
       {{2, 0.01}, {3, 0.01}},
       {{1e-5, 0.02}, {-1, 0.03}},
       {},
       {1e-5, 0.03}},
      {"logarithmic along x",
       true,
       kX,
       SeriesKind::FastLine,
       {{-1, 1}, {0, 1}, {10, 1}},
       {},
       {},
       {10, 10}},
      {"joins what other series gave",
       false,
       kY,
       SeriesKind::FastLine,
       {{0, 1}},
       {},
       {-4, 2},
       {-4, 2}},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RangeFit fit(c.Logarithmic);
    // Taken first so that a row can show the series joining a fit instead of replacing it. With 5
    // already in, a base added for an empty bar series would turn 5 .. 5 into 0 .. 5.
    for (const double value : c.TakenBefore) fit.Take(value);
    TakePointSeries(fit, c.Direction, c.Kind, c.Points, c.Intervals);
    // Exact comparison is right here: a fit hands back values it was given, without arithmetic on
    // them.
    EXPECT_EQ(fit.Range(), c.Expected);
  }
}

// A sample series has no x values of its own: sample i stands at x = i. Values is the range of its
// heights, handed over ready made, so no samples are listed.
struct SampleCase {
  const char* Name;
  bool Logarithmic;
  AxisDirection Direction;
  std::size_t Count;
  ValueRange Values;
  std::vector<double> TakenBefore;
  ValueRange Expected;
};

// Along x only the two end indices go into the fit. Four samples on a logarithmic axis offer 0 and
// 3, 0 is refused, and the result is 3 .. 3, not 1 .. 3. With Count 0 the given Values are
// ignored.
TEST(ChartRange, SampleSeriesFit) {
  const std::vector<SampleCase> cases{
      {"values along y", false, kY, 3, {0, 4.5}, {}, {0, 4.5}},
      {"negative values", false, kY, 3, {-2, 1}, {}, {-2, 1}},
      {"indices along x", false, kX, 3, {-2, 1}, {}, {0, 2}},
      {"one sample", false, kX, 1, {0, 7}, {}, {0, 0}},
      {"an empty series takes nothing", false, kY, 0, {-2, 1}, {5}, {5, 5}},
      {"an empty series along x", false, kX, 0, {0, 0}, {5}, {5, 5}},
      {"logarithmic y: positive only", true, kY, 3, {-2, 1}, {}, {1, 1}},
      {"logarithmic y: nothing positive", true, kY, 3, {0, 0}, {}, {0, 0}},
      {"logarithmic x: index 0 has no place", true, kX, 4, {0, 1}, {}, {3, 3}},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RangeFit fit(c.Logarithmic);
    for (const double value : c.TakenBefore) fit.Take(value);
    TakeSampleSeries(fit, c.Direction, c.Count, c.Values);
    EXPECT_EQ(fit.Range(), c.Expected);
  }
}

// Supplies only the count and single values, leaving block reading and the known range to the base
// class, so the range has to be found from the samples.
class VectorSource final : public SampleSource {
 public:
  explicit VectorSource(std::vector<double> values) : values_(std::move(values)) {}
  std::size_t Count() const override { return values_.size(); }
  // Unchecked: i must be below Count().
  double Value(std::size_t i) const override { return values_[i]; }

 private:
  std::vector<double> values_;
};

TEST(ChartRange, FiniteRangeWithZeroReadsEverySample) {
  // Extremes at the start of the second chunk of 2048 and in the last, partial one.
  std::vector<double> long_(5000, 1.0);
  // Index 2048 follows the first chunk, 0 .. 2047. Every other sample is 1, so skipping this one
  // would give -7 .. 1.
  long_[2048] = 9;
  // The third chunk starts at 4096 and holds just 904 samples; losing its tail would give 0 .. 9.
  long_[4999] = -7;
  struct Case {
    const char* Name;
    std::vector<double> Values;
    ValueRange Expected;
  };
  const std::vector<Case> cases{
      {"positive: 0 is the base", {3, 4.5, 2}, {0, 4.5}},
      {"negative", {-3, -4.5}, {-4.5, 0}},
      {"not finite is left out", {-2, 1, kInf, -kInf, kNaN}, {-2, 1}},
      {"empty", {}, {0, 0}},
      {"several chunks", long_, {-7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FiniteRangeWithZero(VectorSource(c.Values)), c.Expected);
  }
}

// A source that knows its range is not read: millions of computed samples cost nothing to fit.
TEST(ChartRange, FiniteRangeWithZeroTakesAKnownRange) {
  // Both ways of reading return 100, so a fit that read the samples would reach up to 100 as well
  // as raise the counter.
  class Known final : public SampleSource {
   public:
    // The range already spans 0, so joining 0 to it leaves -3 .. 8 unchanged.
    Known() { range_.Take(std::vector<double>{-3, 8}); }
    std::size_t Count() const override { return 1000000; }
    double Value(std::size_t) const override {
      ++reads_;
      return 100;
    }
    void Read(std::size_t, std::span<double> out) const override {
      ++reads_;
      std::fill(out.begin(), out.end(), 100.0);
    }
    // Points into this object, so it is valid only while the source lives.
    const FiniteRange* KnownRange() const override { return &range_; }
    int Reads() const { return reads_; }

   private:
    FiniteRange range_;
    // Mutable because the reading methods are const; it counts calls, not samples.
    mutable int reads_ = 0;
  };
  const Known source;
  EXPECT_EQ(FiniteRangeWithZero(source), (ValueRange{-3, 8}));
  EXPECT_EQ(source.Reads(), 0);
}

// One row per call, each on the range the rows before left: a range never crosses itself, a
// refused value changes nothing, and either end may meet the other.
TEST(ChartRange, FixedRangeRefusesToCross) {
  enum class End { Minimum, Maximum };
  // Minimum and Maximum are the state after the call, whether it was accepted or refused.
  struct Step {
    End Which;
    double Value;
    bool Accepted;
    double Minimum;
    double Maximum;
  };
  // The order of rows matters. Minimum 2 is refused while the maximum is 1, so moving a range
  // upwards takes the maximum first; moving it downwards takes the minimum first.
  const Step steps[] = {
      {End::Minimum, 2, false, 0, 1},  // above the initial maximum 1
      {End::Maximum, 10, true, 0, 10},
      {End::Minimum, -10, true, -10, 10},
      {End::Maximum, -11, false, -10, 10},
      {End::Minimum, 11, false, -10, 10},
      {End::Minimum, 10, true, 10, 10},  // zero width, from below
      {End::Minimum, -10, true, -10, 10},
      {End::Maximum, -10, true, -10, -10},  // zero width, from above
      {End::Maximum, -10.5, false, -10, -10},
      {End::Minimum, -10.5, true, -10.5, -10},
  };
  // One object serves all rows, so after a failure the later rows may fail merely as a
  // consequence.
  FixedRange range;
  EXPECT_EQ(range.Minimum(), 0);
  EXPECT_EQ(range.Maximum(), 1);
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(i);
    const bool accepted =
        step.Which == End::Minimum ? range.SetMinimum(step.Value) : range.SetMaximum(step.Value);
    EXPECT_EQ(accepted, step.Accepted);
    EXPECT_EQ(range.Minimum(), step.Minimum);
    EXPECT_EQ(range.Maximum(), step.Maximum);
  }
}

struct DrawableCase {
  const char* Name;
  ValueRange Given;
  ValueRange Drawn;
};

// Compares within a few units in the last place, because widening computes its ends. Near 1 that
// is about 1e-15, still fine enough to check the range 1e-12 wide.
void ExpectDrawn(ValueRange drawn, ValueRange expected) {
  EXPECT_DOUBLE_EQ(drawn.Lowest, expected.Lowest);
  EXPECT_DOUBLE_EQ(drawn.Highest, expected.Highest);
}

// Cutting comes before widening: 2e249 and 3e249 both become 1e249, and 1 % either side then gives
// 9.9e248 .. 1.01e249, slightly past the cut. 0 .. 0 needs its own rule, as 1 % of 0 adds no
// width.
TEST(ChartRange, DrawableLinearRange) {
  const std::vector<DrawableCase> cases{
      {"an ordinary range as it is", {1, 2}, {1, 2}},
      {"a narrow one as it is", {1, 1 + 1e-12}, {1, 1 + 1e-12}},
      {"0 .. 0 shows 0 .. 1", {0, 0}, {0, 1}},
      {"zero width: 1 % either side", {5, 5}, {4.95, 5.05}},
      {"zero width below 0", {-10, -10}, {-10.1, -9.9}},
      {"too narrow at 0", {0, 1e-300}, {-1e-200, 1e-200}},
      {"astronomic ends are cut", {-1e300, 1e300}, {-1e249, 1e249}},
      {"cut to one value, then widened", {2e249, 3e249}, {9.9e248, 1.01e249}},
  };
  for (const DrawableCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectDrawn(DrawableRange(c.Given), c.Drawn);
  }
}

// Ends go outwards to powers of ten, and an end on or near one moves a further decade: 1e-3 goes
// to 1e-4, 0.95 to 10. For 0 .. 50, three decades below 50 is 0.05, whose decade starts at 1e-2.
TEST(ChartRange, DrawableLogarithmicRange) {
  const std::vector<DrawableCase> cases{
      {"whole decades around the data", {1e-3, 0.5}, {1e-4, 1}},
      {"room above a value near a power of ten", {0.9, 0.95}, {0.1, 10}},
      {"zero width shows two decades", {1, 1}, {0.1, 10}},
      {"from 2 to 300", {2, 300}, {1, 1000}},
      {"no positive lower end: three decades below the upper", {0, 50}, {1e-2, 1e2}},
      {"nothing positive", {0, 0}, {1e-3, 1}},
      {"all negative", {-5, -1}, {1e-3, 1}},
      {"tiny lower end is cut", {1e-320, 1}, {1e-300, 10}},
      {"huge upper end is cut", {1e299, 1e305}, {1e298, 1e300}},
  };
  for (const DrawableCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectDrawn(DrawableLogRange(c.Given), c.Drawn);
  }
}

// A series counts as drawn, and so named in the legend, when a point lies within the bottom
// axis' range at a height the left axis can place.
TEST(ChartRange, ASeriesShowsOnlyPointsWithinTheRange) {
  struct Case {
    const char* Name;
    std::vector<ChartPoint> Points;
    bool Logarithmic;
    bool Shows;
  };
  // A single point that qualifies is enough, and both ends of the range belong to it, so x = 30
  // shows.
  const std::vector<Case> cases{
      {"no point", {}, false, false},
      {"beyond the right end", {{35.16, 0.1}}, false, false},
      {"below the left end", {{-14.5, 0.1}}, false, false},
      {"on an end", {{30, 0.1}}, false, true},
      {"one of several within", {{-20, 1}, {0, 1}, {40, 1}}, false, true},
      {"not finite", {{0, std::numeric_limits<double>::quiet_NaN()}}, false, false},
      {"zero on a linear axis", {{0, 0}}, false, true},
      {"zero on a logarithmic axis", {{0, 0}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only the bottom range is passed. A height is judged by being finite, and positive on a
    // logarithmic axis, not by the left axis' limits.
    EXPECT_EQ(ShowsAnyPoint(c.Points, {-14, 30}, c.Logarithmic), c.Shows);
  }
}

}  // namespace
}  // namespace trelvane
