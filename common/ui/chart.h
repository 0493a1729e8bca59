#pragma once

#include "common/core/sample_source.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

class QPaintDevice;

namespace trelvane {

class Chart;
class ChartGroup;

// One point of a chart series: position and the colour it was added in.
struct ChartPoint {
  double X = 0;
  double Y = 0;
  QRgb Colour = 0;
  bool operator==(const ChartPoint&) const = default;
};

enum class SeriesKind {
  Bar,       // a thin vertical bar from 0 to y at x
  FastLine,  // a line through the points in order of x
  Marker,    // a circle at each point, with a vertical error bar where the point has an interval
};

// The interval a Marker point stands for, drawn as an error bar from low to high.
struct ChartInterval {
  double Low = 0;
  double High = 0;
  bool operator==(const ChartInterval&) const = default;
};

// A series of individually added points (a few thousand at most). Every point keeps its own
// colour; points of one colour are drawn together, series in the order they were added.
class ChartSeries {
 public:
  void Clear();
  // Adds (x, y) in the given colour; points are never labelled in this program.
  void AddPoint(double x, double y, QColor colour);
  // Adds a Marker point (x, y) standing for the interval [low, high] of y.
  void AddPointWithInterval(double x, double y, ChartInterval interval, QColor colour);
  // The colour the series was created with, the one its points take by default.
  QColor SeriesColor() const { return seriesColour_; }
  const std::vector<ChartPoint>& Points() const { return points_; }
  // The interval of each point, in the order of Points(); empty unless points were added with one.
  const std::vector<ChartInterval>& Intervals() const { return intervals_; }
  int Count() const { return static_cast<int>(points_.size()); }
  // Where the series stands in its chart's drawing order: 0 is drawn first, at the bottom.
  int DrawingOrder() const { return index_; }
  // The name exported data calls the series by: the one it was created with, or the chart's.
  QString Name() const;
  // Bars whose points stand keyStep apart along x are drawn at least as wide as that step is in
  // pixels at every redraw, so that a run of neighbouring bars is one solid area at any zoom
  // instead of thin bars with background between them. Bars only; 0 (the default) keeps the pen
  // width the series was created with.
  void SetSolidBarStep(double keyStep);

 private:
  friend class Chart;
  ChartSeries(Chart& owner, SeriesKind kind, QColor colour, int index, int number, QString name)
      : owner_(owner),
        kind_(kind),
        seriesColour_(colour),
        index_(index),
        number_(number),
        name_(std::move(name)) {}

  Chart& owner_;
  SeriesKind kind_;
  QColor seriesColour_;
  int index_;
  int number_;  // 1 for the chart's first series of either kind
  QString name_;
  std::vector<ChartPoint> points_;
  std::vector<ChartInterval> intervals_;
};

// One value per sample index (point i stands at x = i), millions of them, read from a
// SampleSource: the series keeps no copy. Drawn as thin bars from 0 in the series' colour; a
// repaint reads only the visible index range and draws at most two strokes per pixel column.
class SampleSeries {
 public:
  void Clear();
  // Shows a copy of `values`.
  void AssignSamples(std::vector<double> values);
  // Shows the samples of `source`, which the series keeps and reads at every repaint. The range an
  // automatic axis fits is taken from the source here, once: a source whose values change must be
  // shown again.
  void ShowSource(std::shared_ptr<const SampleSource> source);
  QColor SeriesColor() const { return seriesColour_; }
  int Count() const { return static_cast<int>(source_->Count()); }
  // The value of sample i (0 <= i < Count()): the one way readers outside the chart take a sample.
  double Value(std::size_t i) const { return source_->Value(i); }
  // The name exported data calls the series by: the one it was created with, or the chart's.
  QString Name() const;

 private:
  friend class Chart;
  SampleSeries(Chart& owner, QColor colour, int index, int number, QString name);

  Chart& owner_;
  QColor seriesColour_;
  int index_;
  int number_;  // 1 for the chart's first series of either kind
  QString name_;
  std::shared_ptr<const SampleSource> source_;
  // Smallest and largest finite value, with the bars' base 0, fitted by automatic axes.
  double lowest_ = 0;
  double highest_ = 0;
};

// The left or bottom axis of a chart. A fixed axis shows the range the program sets; an
// automatic one fits the data. SetMaximum refuses a value below the current minimum and
// SetMinimum one above the current maximum (both return false and change nothing), so a range
// never crosses itself; the windows order their settings so that this never happens. A
// zero-width range is accepted.
class ChartAxis {
 public:
  bool SetMinimum(double value);
  bool SetMaximum(double value);
  double Minimum() const;
  double Maximum() const;
  void SetAutomatic(bool automatic);
  bool Automatic() const { return automatic_; }
  // A logarithmic axis: decades apart, labelled as powers of ten. An automatic one fits the
  // positive data only; a bar then stands on the axis' lower end, as 0 has no place on it.
  void SetLogarithmic(bool logarithmic);
  bool Logarithmic() const { return logarithmic_; }

 private:
  friend class Chart;
  ChartAxis(Chart& owner, bool vertical) : owner_(owner), vertical_(vertical) {}

  Chart& owner_;
  bool vertical_;
  bool automatic_ = false;
  bool logarithmic_ = false;
  double minimum_ = 0;
  double maximum_ = 1;
};

// A two-dimensional chart with a left and a bottom axis, drawn by the plot library. The chart
// collects changes and redraws once per event-loop turn, or at once through Replot/Render.
// Its context menu saves it as an image or its data as CSV (chart_export.h).
class Chart : public QWidget {
  Q_OBJECT

 public:
  explicit Chart(QWidget* parent);
  ~Chart() override;

  void SetTitle(const QString& title);
  void SetAxisTitles(const QString& left, const QString& bottom);
  void SetBackground(QColor chartColour, QColor wallColour);
  void SetGridVisible(bool visible);
  // A legend inside the plot area naming every point series once, in the series' own colour,
  // standing in the given corner of the plot area (top right unless told otherwise).
  void SetLegendVisible(bool visible, Qt::Alignment corner = Qt::AlignTop | Qt::AlignRight);
  // The names the legend shows as of the last drawing, top to bottom; empty without a legend.
  QStringList LegendNames() const;

  QString Title() const;

  // A series without a name is called after the chart: its title alone when the chart holds
  // one series, else the title (or "Series") and the series' number, counted from 1 over both
  // kinds in the order they were added.
  ChartSeries* AddSeries(SeriesKind kind, QColor colour, int penWidth, QString name = {});
  SampleSeries* AddSampleSeries(QColor colour, QString name = {});
  // The series in the order they were added, each kind apart.
  std::vector<const ChartSeries*> PointSeriesList() const;
  std::vector<const SampleSeries*> SampleSeriesList() const;

  ChartAxis& LeftAxis() { return leftAxis_; }
  ChartAxis& BottomAxis() { return bottomAxis_; }
  const ChartAxis& LeftAxis() const { return leftAxis_; }
  const ChartAxis& BottomAxis() const { return bottomAxis_; }

  // Redraws now into the widget's own buffer.
  void Replot();
  // Redraws into an offscreen image of the given size.
  QPixmap Render(int width, int height);
  // Draws the chart, laid out for width x height, onto a vector device (a PDF writer, an SVG
  // generator) whose painting area is that size: lines and text stay lines and text, nothing
  // is rasterised. False when the device cannot be painted on.
  bool PaintVector(QPaintDevice& device, int width, int height);

  // Where the last drawing put the plot area (inside the axes), in the chart's pixels.
  QRect PlotArea() const;
  // The left axis' tick marks of the last drawing: their heights in the chart's pixels, and the
  // height of a tick label's line.
  std::vector<double> LeftTickPixels() const;
  int TickLabelHeight() const;

  // Test seam: with false, sample series draw every sample as a bar of its own instead of one
  // stroke per pixel column: the plain picture that the decimated one must equal. The program
  // itself never calls this.
  void SetSampleDecimationForTesting(bool decimated);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class ChartSeries;
  friend class SampleSeries;
  friend class ChartAxis;
  friend class ChartGroup;
  friend void ShareLeftMargin(std::initializer_list<Chart*> charts);
  struct Plot;

  void MarkSeriesChanged(int seriesIndex);
  void MarkAxesChanged();
  QString DefaultSeriesName(int number) const;
  // The range an automatic axis fits to: all data of all series (on a logarithmic axis the
  // positive data only), bars including their base 0, intervals their ends.
  std::pair<double, double> FittedRange(bool vertical) const;
  // Points the plot library's axis at the scale and ticks of ours.
  void ApplyScale(const ChartAxis& axis);
  // Hands the series and the axes' ranges to the plot library.
  void SyncData();
  // Everything a drawing at `drawingSize` needs: the data, the layout, the group's margin.
  void SyncToPlot(QSize drawingSize);
  // The layout of the plot at `size` (tick marks, margins, plot area) worked out without drawing.
  void LayOut(QSize size);
  // The left margin the vertical axis needs at the chart's size for its current range.
  int NeededLeftMargin();
  // Sets the least left margin; true when it changed.
  bool SetLeftMarginAtLeast(int pixels);
  void QueueReplot();

  ChartAxis leftAxis_{*this, true};
  ChartAxis bottomAxis_{*this, false};
  std::vector<std::unique_ptr<ChartSeries>> series_;
  std::vector<std::unique_ptr<SampleSeries>> sampleSeries_;
  std::unique_ptr<Plot> plot_;
  std::shared_ptr<ChartGroup> group_;
};

// Charts stacked one above the other whose plot areas start at the same x, so that a sample
// lines up across them: before any member is drawn, every member's left margin becomes the widest
// that any member's vertical axis needs for its current range and size. Each chart joins at most
// one group; a chart leaves its group when it is destroyed.
void ShareLeftMargin(std::initializer_list<Chart*> charts);

}  // namespace trelvane
