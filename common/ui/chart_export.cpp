// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_export.h"

#include "common/ui/chart_window.h"
#include "common/ui/csv_export.h"
#include "common/ui/file_dialog.h"
#include "common/ui/keyboard_menu.h"
#include "common/ui/save_file.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace trelvane {

namespace {

// Turns a chart into an image file, a clipboard picture or a CSV table, and attaches these
// operations to it as context-menu actions. Pictures are painted into memory at the size
// ChartExportSize gives, and only a finished one is passed on to be written to disk. Tables
// consist of a header, a row count and a function that fills one row on request, so the header's
// columns and that function's cells must stay in the same order. The actions are children of the
// chart and refer to it directly.
constexpr QSize kFallbackSize(640, 400);
constexpr double kMetresPerInch = 0.0254;
constexpr int kSmallestReadable = 32;
// Vector pictures are painted as on a screen of the usual resolution, so that text keeps the
// size it has next to the lines on the screen.
constexpr int kVectorDotsPerInch = 96;

// What a chart's files are named after: its title, or else its object name.
QString FileTitle(const Chart& chart) {
  if (!chart.Title().isEmpty()) return chart.Title();
  return chart.objectName().isEmpty() ? QStringLiteral("chart") : chart.objectName();
}

bool PaintPdf(Chart& chart, QSize size, QBuffer& buffer) {
  QPdfWriter writer(&buffer);
  writer.setCreator(QCoreApplication::applicationName());
  writer.setTitle(chart.Title());
  // One point of the page per pixel of the chart (page sizes are whole points), painted at the
  // screen's resolution so that text and lines keep their proportions.
  writer.setResolution(kVectorDotsPerInch);
  // ExactMatch stops Qt from swapping in a standard paper size that is close to the chart's.
  // Portrait takes width and height as given even for a wide chart, where Landscape would exchange
  // them, and the empty margins let the drawing fill the page.
  writer.setPageLayout(
      QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF()));
  return chart.PaintVector(writer, size.width(), size.height());
}

bool PaintSvg(Chart& chart, QSize size, QBuffer& buffer) {
  QSvgGenerator generator;
  // The generator is set up completely before PaintVector starts, because QSvgGenerator does not
  // accept changes of size or view box while a painter is active on it.
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(kVectorDotsPerInch);
  generator.setTitle(chart.Title());
  return chart.PaintVector(generator, size.width(), size.height());
}

// One column group of a point series, copied from the chart: x and y, then the interval of each
// point where the series has them (a simulated estimate's error bar), then the colour where the
// points differ in it.
struct PointColumns {
  std::vector<ChartPoint> Points;
  // Either empty or as long as Points: the row function reads both at the same index.
  std::vector<ChartInterval> Intervals;
  bool Colours = false;
};

}  // namespace

void InstallChartExportMenu(Chart& chart) {
  InstallChartExportMenu(chart, [&chart] { return ChartCsvTable(chart); });
}

void InstallChartExportMenu(Chart& chart, std::function<CsvTable()> makeTable) {
  // The saving actions take a copy of makeTable first; the window action below then moves the
  // original into its lambda, so these steps cannot change places.
  AddChartSaveActions(chart, makeTable);
  auto* openInWindow = new QAction(QString::fromLatin1(kOpenInWindowText), &chart);
  QObject::connect(
      openInWindow, &QAction::triggered, &chart,
      [&chart, makeTable = std::move(makeTable)] { ChartWindow::Open(chart, makeTable); });
  chart.addAction(openInWindow);
}

void AddChartSaveActions(Chart& chart, std::function<CsvTable()> makeTable) {
  auto* saveImage = new QAction(QString::fromLatin1(kSaveImageText), &chart);
  // Naming the chart as the context object ends the connection when the chart is destroyed, so the
  // reference the lambda captures is not used after that.
  QObject::connect(saveImage, &QAction::triggered, &chart, [&chart] {
    const QString fileName = AskSaveFileName(
        &chart, QStringLiteral("Save image"),
        QStringLiteral("PNG image (*.png);;PDF document (*.pdf);;SVG image (*.svg)"),
        SuggestedFileName(FileTitle(chart), QStringLiteral("chart"), QStringLiteral("png")));
    if (fileName.isEmpty()) return;
    // A PNG is asked its size; PDF and SVG are drawings of any size.
    PngSizeChoice png;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
      const std::optional<PngSizeChoice> asked = AskPngSize(&chart, ChartExportSize(chart));
      if (!asked) return;
      png = *asked;
    }
    ReportWrite(SaveChartImage(chart, fileName, png));
  });
  auto* copyImage = new QAction(QString::fromLatin1(kCopyImageText), &chart);
  QObject::connect(copyImage, &QAction::triggered, &chart, [&chart] { CopyChartImage(chart); });
  auto* saveData = new QAction(QString::fromLatin1(kSaveChartDataText), &chart);
  QObject::connect(saveData, &QAction::triggered, &chart,
                   [&chart, makeTable = std::move(makeTable)] {
                     AskAndSaveCsv(&chart, FileTitle(chart), makeTable);
                   });
  chart.addActions({saveImage, copyImage, saveData});
  // With this policy Qt builds the menu from the chart's own action list, so an action added
  // later, as InstallChartExportMenu does, appears after these three.
  chart.setContextMenuPolicy(Qt::ActionsContextMenu);
  OpenContextMenuOnShiftF10(chart);
}

QSize ChartExportSize(const Chart& chart) {
  const QSize size = chart.size();
  return size.width() >= kSmallestReadable && size.height() >= kSmallestReadable ? size
                                                                                 : kFallbackSize;
}

FileWriteResult SaveChartImage(Chart& chart, const QString& fileName, const PngSizeChoice& png) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  const QSize size = ChartExportSize(chart);
  // The picture goes into bytes through the buffer, so an unknown extension or a failed drawing
  // returns before WriteFileSafely and leaves an existing file of that name untouched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool painted = false;
  if (suffix == QLatin1String("png")) {
    const PngPicture picture = PngPictureFor(size, png);
    QImage image = chart.Render(size.width(), size.height(), picture.Factor).toImage();
    // The resolution the file records, so that the picture prints at its size.
    const int dotsPerMetre = static_cast<int>(std::lround(picture.DotsPerInch / kMetresPerInch));
    // At 96 dots per inch, for instance, 96 / 0.0254 = 3779.5 is recorded as 3780 dots per metre.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    painted = image.save(&buffer, "PNG");
  } else if (suffix == QLatin1String("pdf")) {
    painted = PaintPdf(chart, size, buffer);
  } else if (suffix == QLatin1String("svg")) {
    painted = PaintSvg(chart, size, buffer);
  } else {
    return {FileWriteResult::Status::kFailed, "Cannot save " +
                                                  QFileInfo(fileName).fileName().toStdString() +
                                                  ": the name must end in .png, .pdf or .svg"};
  }
  buffer.close();
  // An empty result counts as a failure too, so a drawing that reports success without producing
  // data does not become an empty file.
  if (!painted || bytes.isEmpty()) {
    return {FileWriteResult::Status::kFailed, "Cannot save " +
                                                  QFileInfo(fileName).fileName().toStdString() +
                                                  ": the picture could not be drawn"};
  }
  return WriteFileSafely(
      ToFilePath(fileName),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void CopyChartImage(Chart& chart) {
  const QSize size = ChartExportSize(chart);
  QGuiApplication::clipboard()->setImage(chart.Render(size.width(), size.height()).toImage());
}

CsvTable ChartCsvTable(const Chart& chart) {
  CsvTable table;
  std::vector<PointColumns> pointSeries;
  for (const ChartSeries* series : chart.PointSeriesList()) {
    PointColumns columns{series->Points(), series->Intervals(), false};
    // Compares the colours with the first point's. For a series without points any_of calls
    // nothing, so front() is not reached and no colour column is made.
    columns.Colours =
        std::any_of(columns.Points.begin(), columns.Points.end(),
                    [&](const ChartPoint& p) { return p.Colour != columns.Points.front().Colour; });
    const std::string name = series->Name().toStdString();
    table.Header.push_back(name + " x");
    table.Header.push_back(name + " y");
    if (!columns.Intervals.empty()) {
      table.Header.push_back(name + " low");
      table.Header.push_back(name + " high");
    }
    if (columns.Colours) table.Header.push_back(name + " colour");
    // The longest series sets the number of rows; the row function pads the shorter ones.
    table.RowCount = std::max(table.RowCount, columns.Points.size());
    pointSeries.push_back(std::move(columns));
  }
  std::vector<const SampleSeries*> sampleSeries = chart.SampleSeriesList();
  for (const SampleSeries* series : sampleSeries) {
    const std::string name = series->Name().toStdString();
    table.Header.push_back(name + " index");
    table.Header.push_back(name + " value");
    table.RowCount = std::max(table.RowCount, static_cast<std::size_t>(series->Count()));
  }
  // The copies of the points move into the function, which runs after this one has returned, while
  // sample series stay pointers into the chart. Both loops repeat the order of the header loops
  // above.
  table.FillRow = [pointSeries = std::move(pointSeries), sampleSeries = std::move(sampleSeries)](
                      std::size_t row, CsvRow& cells) {
    for (const PointColumns& columns : pointSeries) {
      if (row < columns.Points.size()) {
        const ChartPoint& point = columns.Points[row];
        cells.AddNumber(point.X);
        cells.AddNumber(point.Y);
        if (!columns.Intervals.empty()) {
          cells.AddNumber(columns.Intervals[row].Low);
          cells.AddNumber(columns.Intervals[row].High);
        }
        if (columns.Colours) cells.AddText(QColor::fromRgb(point.Colour).name().toStdString());
      } else {
        // Must equal the number of columns this series put in the header, or the cells of later
        // series would shift sideways: with intervals and colours that is 2 + 2 + 1 = 5.
        const std::size_t width =
            2 + (columns.Intervals.empty() ? 0 : 2) + (columns.Colours ? 1 : 0);
        for (std::size_t i = 0; i < width; ++i) cells.AddEmpty();
      }
    }
    for (const SampleSeries* series : sampleSeries) {
      if (row < static_cast<std::size_t>(series->Count())) {
        cells.AddInteger(static_cast<std::int64_t>(row));
        cells.AddNumber(series->Value(row));
      } else {
        cells.AddEmpty();
        cells.AddEmpty();
      }
    }
  };
  return table;
}

CsvTable PointsCsvTable(std::span<const ChartPoint> points, const QString& xName,
                        const QString& yName) {
  CsvTable table;
  table.Header = {xName.toStdString(), yName.toStdString()};
  table.RowCount = points.size();
  // A span does not own its points, so the function keeps a copy that does not depend on the
  // caller's array.
  table.FillRow = [copy = std::vector<ChartPoint>(points.begin(), points.end())](std::size_t row,
                                                                                 CsvRow& cells) {
    cells.AddNumber(copy[row].X);
    cells.AddNumber(copy[row].Y);
  };
  return table;
}

}  // namespace trelvane
