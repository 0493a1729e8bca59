// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/chart_axis.h"
#include "common/ui/chart_data.h"
#include "common/ui/chart_group.h"
#include "common/ui/chart_range.h"
#include "common/ui/chart_series.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QPaintDevice;

namespace trelvane {

struct ChartPlot;

// A two-dimensional chart with a left and a bottom axis, drawn by the plot library. The chart
// collects changes and redraws once per event-loop turn, or at once through Replot/Render.
// A chart shows the actions added to it as its context menu; the program makes its charts with
// MakeExportableChart (exportable_chart.h), whose menu saves the picture or the data. A chart takes
// the focus by Tab and by a click, so that its menu can be reached from the keyboard, and shows
// the focus as a frame in the palette's highlight colour around its edge.
class Chart : public QWidget, private SeriesOwner, private AxisOwner, private MarginGroupMember {
  Q_OBJECT

 public:
  explicit Chart(QWidget* parent);
  ~Chart() override;

  void SetTitle(const QString& title);
  void SetAxisTitles(const QString& left, const QString& bottom);
  void SetBackground(QColor chartColour, QColor wallColour);
  void SetGridVisible(bool visible);
  // A legend inside the plot area naming once, in its own colour, every point series that draws
  // something at the axes' ranges (chart_range.h: ShowsAnyPoint), standing in the given corner of
  // the plot area (top right unless told otherwise).
  void SetLegendVisible(bool visible, Qt::Alignment corner = Qt::AlignTop | Qt::AlignRight);
  // Moves the legend out of the plot area into a band above it, its names side by side in as many
  // columns as the chart's width holds, in rows as needed: for charts whose curves and lines leave
  // no corner of the plot area free.
  void SetLegendAbovePlot();
  // Where the last drawing put the legend, in the chart's pixels.
  QRect LegendArea() const;
  // The names the legend shows as of the last drawing, top to bottom; empty without a legend.
  QStringList LegendNames() const;

  QString Title() const;
  // The title of an axis; empty for none.
  QString AxisTitle(AxisDirection direction) const;

  // What a screen reader hears of the chart (chart_accessible.h). Its name: the accessible name
  // given, else the title, else "<left axis> against <bottom axis>". Its description: what
  // `describe` says, when given, else the chart's data in words (DescribeChartData); asked
  // afresh each time, and announced as changed whenever the chart is drawn anew.
  QString AccessibleTitle() const;
  QString Description() const;
  void SetDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }
  // The font the title is drawn in: the chart's own, bold, followed whenever it changes. Charts
  // side by side take their font from one window, so their titles match.
  QFont TitleFont() const;
  // The arrows for points beyond the bottom axis' range (ChartSeries::SetBeyondRangeLabel) as of
  // the last drawing, in the order of their series.
  QStringList EdgeNotes() const;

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
  // Redraws into an offscreen image of the given size; with a `scale` other than 1, laid out at
  // that size and drawn `scale` times as large (text, lines and markers alike) into an image of
  // round(width x scale) x round(height x scale) pixels.
  QPixmap Render(int width, int height, double scale = 1.0);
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
  // The left axis' tick labels of the last drawing, bottom to top.
  QStringList LeftTickLabels() const;

  // Makes this chart show what `source` shows: its title, axis titles, background, grid, legend,
  // axes and series; series the source gained since the last copy are added here first. The
  // sample series share their sources with `source`. What stays the chart's own: its size, font,
  // context menu and any chart it shares its left margin with. A chart follows another by calling
  // this at every Synchronised of the other.
  void ShowCopyOf(const Chart& source);

  // Test seam: with false, sample series draw every sample as a bar of its own instead of one
  // stroke per pixel column: the plain picture that the decimated one must equal. The program
  // itself never calls this.
  void SetSampleDecimationForTesting(bool decimated);

 signals:
  // Before every drawing, to the screen or into an image, once the chart has handed its series
  // and axes to the plot library: the moment a copy of the chart catches up with it.
  void Synchronised();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Joins the charts to one group, which each member holds.
  friend void ShareLeftMargin(std::initializer_list<Chart*> charts);

  // SeriesOwner
  void PointsChanged(int drawingOrder) override;
  void SeriesLookChanged() override;
  void PointsRecoloured(int drawingOrder) override;
  QString DefaultSeriesName(int number) const override;
  // AxisOwner
  void AxisChanged() override;
  // All data of all series, bars including their base 0, intervals their ends; on a
  // logarithmic axis the positive data only (chart_range.h).
  ValueRange FittedRange(AxisDirection direction) const override;
  // MarginGroupMember
  // Hands the series and the axes' ranges to the plot library.
  void SyncData() override;
  // The left margin the vertical axis needs at the chart's size for its current range.
  int NeededLeftMargin() override;
  bool SetLeftMarginAtLeast(int pixels) override;
  void QueueReplot() override;

  // Points the plot library's axis at the scale and ticks of ours.
  void ApplyScale(const ChartAxis& axis, AxisDirection direction);
  // Everything a drawing at `drawingSize` needs: the data, the layout, the group's margin.
  void SyncToPlot(QSize drawingSize);
  // The layout of the plot at `size` (tick marks, margins, plot area) worked out without drawing.
  void LayOut(QSize size);

  ChartAxis leftAxis_{*this, AxisDirection::Vertical};
  ChartAxis bottomAxis_{*this, AxisDirection::Horizontal};
  std::vector<std::unique_ptr<ChartSeries>> series_;
  std::vector<std::unique_ptr<SampleSeries>> sampleSeries_;
  std::unique_ptr<ChartPlot> plot_;
  std::shared_ptr<ChartGroup> group_;
  QWidget* focusFrame_ = nullptr;  // above the plot, which covers the whole chart
  std::function<QString()> describe_;
};

// Charts stacked one above the other whose plot areas start at the same x, so that a sample
// lines up across them: before any member is drawn, every member's left margin becomes the widest
// that any member's vertical axis needs for its current range and size. Each chart joins at most
// one group; a chart leaves its group when it is destroyed.
void ShareLeftMargin(std::initializer_list<Chart*> charts);

}  // namespace trelvane
