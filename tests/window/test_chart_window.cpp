// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart opened in a window of its own: it shows what its source shows and follows it, has the
// source's saving menu, is one per chart, and goes with its exercise window or its source.
#include "common/ui/active_palette.h"
#include "common/ui/chart.h"
#include "common/ui/chart_export.h"
#include "common/ui/chart_window.h"
#include "common/ui/exportable_chart.h"
#include "common/ui/palette.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QScreen>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::testing {
namespace {

// The captions of a widget's context menu, in order.
QString MenuCaptions(const QWidget& widget) {
  QStringList captions;
  for (const QAction* action : widget.actions()) captions << action->text();
  return captions.join('|');
}

ChartWindow* OpenWindowOf(Chart& chart) {
  QAction* open = MenuAction(chart, kOpenInWindowText);
  if (open == nullptr) return nullptr;
  open->trigger();
  return ChartWindow::Of(chart);
}

// Everything a copy must repeat of its source, as of both charts' last drawing.
void ExpectSameContent(const Chart& source, const Chart& copy) {
  EXPECT_EQ(copy.Title(), source.Title());
  EXPECT_EQ(copy.LegendNames(), source.LegendNames());
  EXPECT_EQ(copy.EdgeNotes(), source.EdgeNotes());
  const auto sourcePoints = source.PointSeriesList();
  const auto copyPoints = copy.PointSeriesList();
  ASSERT_EQ(copyPoints.size(), sourcePoints.size());
  for (std::size_t s = 0; s < sourcePoints.size(); ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(copyPoints[s]->Kind(), sourcePoints[s]->Kind());
    EXPECT_EQ(copyPoints[s]->Name(), sourcePoints[s]->Name());
    EXPECT_EQ(copyPoints[s]->SeriesColor(), sourcePoints[s]->SeriesColor());
    EXPECT_EQ(copyPoints[s]->Points(), sourcePoints[s]->Points());
    EXPECT_EQ(copyPoints[s]->Intervals(), sourcePoints[s]->Intervals());
  }
  const auto sourceSamples = source.SampleSeriesList();
  const auto copySamples = copy.SampleSeriesList();
  ASSERT_EQ(copySamples.size(), sourceSamples.size());
  for (std::size_t s = 0; s < sourceSamples.size(); ++s) {
    EXPECT_EQ(&copySamples[s]->Source(), &sourceSamples[s]->Source());  // shared, not copied
    EXPECT_EQ(copySamples[s]->Name(), sourceSamples[s]->Name());
  }
  for (const auto& [copyAxis, sourceAxis] : {std::pair{&copy.LeftAxis(), &source.LeftAxis()},
                                             std::pair{&copy.BottomAxis(), &source.BottomAxis()}}) {
    EXPECT_EQ(copyAxis->Shown(), sourceAxis->Shown());
    EXPECT_EQ(copyAxis->Logarithmic(), sourceAxis->Logarithmic());
    EXPECT_EQ(copyAxis->Automatic(), sourceAxis->Automatic());
  }
}

// A chart using every feature a copy must carry over: series of every kind added in mixed order,
// points of several colours, intervals, a sample series, a label for points beyond the range,
// both legend places, a background, a grid and a logarithmic axis.
struct FullChart {
  explicit FullChart(bool legendAbove) : Chart(MakeExportableChart(nullptr)) {
    Chart->setObjectName(QStringLiteral("Everything"));
    Chart->SetTitle(QStringLiteral("Everything"));
    Chart->SetAxisTitles(QStringLiteral("P"), QStringLiteral("SNR"));
    Chart->SetBackground(Qt::yellow, Qt::white);
    Chart->SetGridVisible(true);
    if (legendAbove) Chart->SetLegendAbovePlot();
    Chart->SetLegendVisible(true, Qt::AlignBottom | Qt::AlignLeft);
    Line = Chart->AddSeries(SeriesKind::FastLine, Qt::blue, 2, QStringLiteral("Theory"));
    Samples = Chart->AddSampleSeries(Qt::darkGreen);
    Markers = Chart->AddSeries(SeriesKind::Marker, Qt::red, 1);
    Bars = Chart->AddSeries(SeriesKind::Bar, Qt::gray, 3, QStringLiteral("Regions"));
    Bars->SetSolidBarStep(0.5);
    Bars->SetBeyondRangeLabel(QStringLiteral("G1"));
    for (int i = 1; i <= 20; ++i) {
      Line->AddPoint(i, 1.0 / (i * i), Qt::blue);
      Markers->AddPointWithInterval(i, 1.2 / (i * i), {1.0 / (i * i), 1.5 / (i * i)},
                                    i % 3 == 0 ? Qt::magenta : Qt::red);
    }
    Bars->AddPoint(25, 0.5, Qt::gray);  // beyond the range: an arrow
    Samples->AssignSamples({0.1, 0.3, 0.02, 0.7});
    Chart->LeftAxis().SetLogarithmic(true);
    Chart->LeftAxis().SetAutomatic(true);
    Chart->BottomAxis().SetRange(0, 21);
    Chart->resize(659, 210);
  }

  std::unique_ptr<trelvane::Chart> Chart;
  ChartSeries* Line = nullptr;
  SampleSeries* Samples = nullptr;
  ChartSeries* Markers = nullptr;
  ChartSeries* Bars = nullptr;
};

// Drawn at one size, the copy is the source's picture pixel for pixel; after the source changes
// and draws again, so is the copy.
TEST(ChartWindow, ShowsWhatItsSourceShowsAndFollowsItsChanges) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    for (const bool legendAbove : {false, true}) {
      SCOPED_TRACE(locale.name().toStdString() + (legendAbove ? " legend above" : ""));
      const ScopedLocale scopedLocale(locale);
      FullChart full(legendAbove);
      Chart& source = *full.Chart;
      source.Replot();
      ChartWindow* window = OpenWindowOf(source);
      ASSERT_NE(window, nullptr);
      Chart& copy = window->Shown();
      EXPECT_EQ(window->windowTitle(), "Everything");  // no exercise window to name
      EXPECT_EQ(source.PointSeriesList().size(), 3U);
      ExpectSameContent(source, copy);
      const auto picture = [](Chart& chart) { return chart.Render(659, 210).toImage(); };
      EXPECT_EQ(picture(copy), picture(source));

      full.Line->AddPoint(21, 0.001, Qt::blue);
      full.Markers->Clear();
      full.Samples->AssignSamples({1, 2});
      source.SetTitle(QStringLiteral("Changed"));
      source.LeftAxis().SetLogarithmic(false);
      source.LeftAxis().SetAutomatic(false);
      source.LeftAxis().SetRange(-1, 3);
      source.BottomAxis().SetRange(2, 30);  // brings the bar into the range
      source.AddSeries(SeriesKind::FastLine, Qt::black, 1)->AddPoint(3, 2, Qt::black);
      source.Replot();
      QCoreApplication::processEvents();  // the copy's queued drawing
      ExpectSameContent(source, copy);
      EXPECT_EQ(copy.PointSeriesList().size(), 4U);
      EXPECT_EQ(window->windowTitle(), "Changed");
      EXPECT_EQ(picture(copy), picture(source));
    }
  }
}

// The Project #1 density chart opened in a window follows the threshold bar: after every move the
// window's chart holds the source's points, named after the chart and its window.
TEST(ChartWindow, FollowsTheBarsOfItsExerciseWindow) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    TForm1 form;
    form.show();
    ChartWindow* window = OpenWindowOf(*form.Chart2);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "P . D . F - " + form.windowTitle());
    EXPECT_LT(window->minimumSize().width(), window->maximumSize().width());  // resizable
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_GE(window->width() * 2, screen.width());  // large
    EXPECT_GE(window->height() * 2, screen.height());
    const auto thresholds = static_cast<std::size_t>(form.Series1->DrawingOrder());
    for (const int position : {45, 0, 300, 123}) {
      SCOPED_TRACE(position);
      const int before = form.TrackBarG1->value();
      const std::vector<ChartPoint> shownBefore =
          window->Shown().PointSeriesList()[thresholds]->Points();
      form.TrackBarG1->SetPosition(position);
      QCoreApplication::processEvents();  // the source's queued drawing, then the copy's
      QCoreApplication::processEvents();
      ExpectSameContent(*form.Chart2, window->Shown());
      if (before != position) {  // the markers moved, in the window too
        EXPECT_NE(window->Shown().PointSeriesList()[thresholds]->Points(), shownBefore);
      }
    }
    form.TrackBarMean->SetPosition(250);
    form.TrackBarStd->SetPosition(30);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ExpectSameContent(*form.Chart2, window->Shown());
    EXPECT_EQ(window->Shown().LeftAxis().Shown(), form.Chart2->LeftAxis().Shown());
  }
}

// A window open while the palette changes takes the new colours and the regions' hatching with
// its source, and the usual colours again when the option is turned off.
TEST(ChartWindow, FollowsThePaletteOfItsSource) {
  TForm1 form;
  form.show();
  ChartWindow* window = OpenWindowOf(*form.Chart2);
  ASSERT_NE(window, nullptr);
  auto expectSameLook = [&] {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ExpectSameContent(*form.Chart2, window->Shown());
    const ChartSeries& regions = *form.Series5;
    const ChartSeries& shownRegions =
        *window->Shown().PointSeriesList()[static_cast<std::size_t>(regions.DrawingOrder())];
    for (const ChartPoint& point : regions.Points()) {
      const QColor colour = QColor::fromRgb(point.Colour);
      EXPECT_EQ(shownRegions.HatchOf(colour).Pattern, regions.HatchOf(colour).Pattern);
    }
  };
  UseChartPalette(PaletteChoice::ColourBlindSafe);
  form.TrackBarG1->SetPosition(20);  // a drawing after the change, as a user's next move
  expectSameLook();
  EXPECT_NE(form.Series5->HatchOf(kColourBlindSafePalette.Regions.LowerPulseError).Pattern,
            Qt::NoBrush);
  EXPECT_EQ(window->Shown().PointSeriesList()[2]->SeriesColor(), form.Series5->SeriesColor());
  UseChartPalette(PaletteChoice::Default);
  form.TrackBarG1->SetPosition(12);
  expectSameLook();
}

// The window's own menu saves what it shows: the three saving entries, the picture at the
// window's size, the source's data.
TEST(ChartWindow, HasTheSavingMenuOfItsSource) {
  const ScopedLocale scopedLocale(PointLocale());
  TForm1 form;
  form.show();
  EXPECT_EQ(MenuCaptions(*form.Chart2),
            "Save image...|Copy image|Save data as CSV...|Open in a window");
  ChartWindow* window = OpenWindowOf(*form.Chart2);
  ASSERT_NE(window, nullptr);
  Chart& shown = window->Shown();
  EXPECT_EQ(MenuCaptions(shown), "Save image...|Copy image|Save data as CSV...");
  EXPECT_EQ(shown.contextMenuPolicy(), Qt::ActionsContextMenu);

  QGuiApplication::clipboard()->clear();
  MenuAction(shown, kCopyImageText)->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), shown.size());

  const TempFolder folder;
  for (const auto& [chart, name] : {std::pair{&shown, "window.csv"},
                                    std::pair{static_cast<Chart*>(form.Chart2), "source.csv"}}) {
    const SaveFileAnswer answer(folder.Path() / name);
    MenuAction(*chart, kSaveChartDataText)->trigger();
  }
  const std::string written = ReadAll(folder.Path() / "window.csv");
  EXPECT_NE(written.find("Thresholds x"), std::string::npos);
  EXPECT_EQ(written, ReadAll(folder.Path() / "source.csv"));
}

// One window per chart: asking again raises the one open, restored if minimised; a closed one frees
// itself and the source draws on without it.
TEST(ChartWindow, OpensOncePerChart) {
  const ScopedLocale scopedLocale(PointLocale());
  TForm1 form;
  form.show();
  QPointer<ChartWindow> first = OpenWindowOf(*form.Chart2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(OpenWindowOf(*form.Chart2), first);
  first->showMaximized();
  EXPECT_EQ(OpenWindowOf(*form.Chart2), first);
  EXPECT_TRUE(first->isMaximized());  // raised as it is
  first->showMinimized();
  EXPECT_EQ(OpenWindowOf(*form.Chart2), first);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(form.Chart2->findChildren<ChartWindow*>().size(), 1);
  ChartWindow* other = OpenWindowOf(*form.Chart1);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);

  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  form.TrackBarG1->SetPosition(77);
  form.Chart2->Replot();
  QPointer<ChartWindow> again = OpenWindowOf(*form.Chart2);
  ASSERT_NE(again, nullptr);
  ExpectSameContent(*form.Chart2, again->Shown());
}

// Closing the exercise window closes its charts' windows at once and frees them with it; a
// source chart that goes takes its window along.
TEST(ChartWindow, GoesWithItsExerciseWindowOrItsSource) {
  const ScopedLocale scopedLocale(CommaLocale());
  QPointer<TForm1> form = new TForm1();
  form->show();
  QPointer<ChartWindow> density = OpenWindowOf(*form->Chart2);
  QPointer<ChartWindow> curve = OpenWindowOf(*form->Chart1);
  ASSERT_TRUE(density && curve);
  form->close();
  EXPECT_FALSE(density->isVisible());
  EXPECT_FALSE(curve->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(density.isNull());
  EXPECT_TRUE(curve.isNull());

  auto source = std::unique_ptr<Chart>(MakeExportableChart(nullptr));
  QPointer<ChartWindow> window = OpenWindowOf(*source);
  ASSERT_TRUE(window);
  source.reset();
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace trelvane::testing
