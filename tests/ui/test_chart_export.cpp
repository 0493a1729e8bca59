// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exporting charts and tables: every kind of chart saves PNG, PDF and SVG pictures and CSV data
// that read back exactly, in a point and a comma locale; failures say why and leave nothing.
#include "common/ui/chart.h"
#include "common/ui/chart_export.h"
#include "common/ui/csv_export.h"
#include "common/ui/exportable_chart.h"
#include "common/ui/png_size.h"
#include "common/ui/save_file.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "tests/core/scoped_c_locale.h"
#include "tests/core/temp_folder.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace trelvane {
namespace {

namespace fs = std::filesystem;
using testing::CsvNumber;
using testing::Entries;
using testing::ExpectCsvHoldsChart;
using testing::ForEachCsvRow;
using testing::MenuAction;
using testing::MessageRecorder;
using testing::ReadAll;
using testing::ReadCsv;
using testing::SaveFileAnswer;
using testing::ScopedCLocale;
using testing::ScopedLocale;
using testing::TempFolder;

constexpr QSize kChartSize(659, 210);

// Deterministic values using all 17 digits, positive and negative, of many magnitudes.
double Value(std::size_t i) {
  std::uint64_t state = (i + 1) * 0x9E3779B97F4A7C15ull;
  state ^= state >> 31;
  state *= 0xBF58476D1CE4E5B9ull;
  const double unit = static_cast<double>(state >> 11) * 0x1p-53;
  const int exponent = static_cast<int>(i % 21) - 10;
  return (i % 2 == 0 ? 1 : -1) * unit * std::pow(10.0, exponent);
}

// One kind of chart the program draws, with the header its data must have.
struct ChartKind {
  const char* Name;
  std::function<void(Chart&)> Fill;
  std::vector<std::string> Header;
};

const std::vector<ChartKind>& ChartKinds() {
  static const std::vector<ChartKind> kinds{
      {"Lines",
       [](Chart& chart) {
         chart.SetTitle(QStringLiteral("P . D . F"));
         ChartSeries* lower = chart.AddSeries(SeriesKind::FastLine, Qt::red, 2, "Lower");
         ChartSeries* upper = chart.AddSeries(SeriesKind::FastLine, Qt::darkGreen, 2, "Upper");
         for (int j = -1000; j <= 1000; ++j) {
           const double x = j / 100.0;
           lower->AddPoint(x, std::exp(-(x + 2) * (x + 2) / 2) / std::sqrt(2 * M_PI), Qt::red);
           upper->AddPoint(x, std::exp(-(x - 2) * (x - 2) / 2) / std::sqrt(2 * M_PI),
                           Qt::darkGreen);
         }
         chart.LeftAxis().SetMaximum(0.41);
         chart.BottomAxis().SetMinimum(-10);
         chart.BottomAxis().SetMaximum(10);
       },
       {"Lower x", "Lower y", "Upper x", "Upper y"}},
      // Unnamed series take the title and their number; per-point colours get a column.
      {"ColouredBars",
       [](Chart& chart) {
         chart.SetTitle(QStringLiteral("Regions"));
         ChartSeries* regions = chart.AddSeries(SeriesKind::Bar, Qt::gray, 2);
         ChartSeries* markers = chart.AddSeries(SeriesKind::Bar, Qt::black, 2);
         const QColor colours[] = {Qt::green, Qt::gray, Qt::red};
         for (std::size_t i = 0; i < 600; ++i) {
           regions->AddPoint(static_cast<double>(i) / 60 - 5, std::abs(Value(i)), colours[i / 200]);
         }
         markers->AddPoint(-1.5, 0.3, Qt::black);
         markers->AddPoint(1.5, 0.3, Qt::black);
         chart.LeftAxis().SetAutomatic(true);
         chart.BottomAxis().SetAutomatic(true);
       },
       {"Regions 1 x", "Regions 1 y", "Regions 1 colour", "Regions 2 x", "Regions 2 y"}},
      {"Samples",
       [](Chart& chart) {
         chart.SetTitle(QStringLiteral("Noise"));
         std::vector<double> values(100000);
         for (std::size_t i = 0; i < values.size(); ++i) values[i] = Value(i);
         chart.AddSampleSeries(Qt::red)->AssignSamples(std::move(values));
         chart.LeftAxis().SetAutomatic(true);
         chart.BottomAxis().SetMaximum(500);
         chart.BottomAxis().SetMinimum(-2);
       },
       {"Noise index", "Noise value"}},
      // Simulated estimates keep their error bars: the interval of each point after its y.
      {"Estimates",
       [](Chart& chart) {
         ChartSeries* exact = chart.AddSeries(SeriesKind::FastLine, Qt::blue, 2, "Exact");
         ChartSeries* simulated = chart.AddSeries(SeriesKind::Marker, Qt::red, 6, "Simulated");
         for (int i = 0; i < 21; ++i) {
           const double pe = std::abs(Value(static_cast<std::size_t>(i))) * 1e-3 + 1e-9;
           exact->AddPoint(i - 5, pe, Qt::blue);
           if (i % 3 == 0) simulated->AddPointWithInterval(i - 5, pe, {pe / 2, pe * 1.5}, Qt::red);
         }
         chart.LeftAxis().SetAutomatic(true);
         chart.BottomAxis().SetAutomatic(true);
       },
       {"Exact x", "Exact y", "Simulated x", "Simulated y", "Simulated low", "Simulated high"}},
      // No title: "Series" and the number; the shorter series leaves its cells empty.
      {"Mixed",
       [](Chart& chart) {
         ChartSeries* marks = chart.AddSeries(SeriesKind::Bar, Qt::blue, 2, "Marks");
         marks->AddPoint(-0.0, 1e308, Qt::blue);
         marks->AddPoint(5e-324, -1e-300, Qt::blue);
         marks->AddPoint(0.1, 0.30000000000000004, Qt::blue);
         std::vector<double> values(1000);
         for (std::size_t i = 0; i < values.size(); ++i) values[i] = Value(i + 7);
         chart.AddSampleSeries(Qt::black)->AssignSamples(std::move(values));
         chart.LeftAxis().SetAutomatic(true);
         chart.BottomAxis().SetAutomatic(true);
       },
       {"Marks x", "Marks y", "Series 2 index", "Series 2 value"}},
  };
  return kinds;
}

// The decoded content streams of a PDF: Qt compresses each with zlib, which qUncompress reads
// once it is told an upper bound of the decoded size.
QByteArray PdfPageContent(const QByteArray& pdf) {
  QByteArray content;
  qsizetype at = 0;
  while ((at = pdf.indexOf("/FlateDecode", at)) >= 0) {
    const qsizetype begin = pdf.indexOf("stream\n", at) + 7;
    const qsizetype end = pdf.indexOf("endstream", begin);
    at = end;
    if (begin < 7 || end < 0) break;
    QByteArray packed = pdf.mid(begin, end - begin);
    const quint32 bound = 64u << 20;
    packed.prepend(static_cast<char>(bound & 0xFF))
        .prepend(static_cast<char>((bound >> 8) & 0xFF))
        .prepend(static_cast<char>((bound >> 16) & 0xFF))
        .prepend(static_cast<char>(bound >> 24));
    content += qUncompress(packed);
  }
  return content;
}

// What a vector picture must show: drawing operators, and no embedded raster image.
void ExpectVectorPdf(const QByteArray& pdf, QSize size) {
  ASSERT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
  const QByteArray box = QStringLiteral("/MediaBox [0 0 %1.000000 %2.000000]")
                             .arg(size.width())
                             .arg(size.height())
                             .toLatin1();
  EXPECT_TRUE(pdf.contains(box)) << box.constData();
  const QByteArray content = PdfPageContent(pdf);
  EXPECT_GT(content.count(" l\n"), 50) << "too few line segments: not drawn as vectors";
  EXPECT_GT(content.count("Tj"), 2) << "the labels are not text";
}

struct SvgSummary {
  bool WellFormed = false;
  int Shapes = 0;  // path, polyline and polygon elements
  int Images = 0;
  int Texts = 0;
  QString ViewBox;
};

SvgSummary ReadSvg(const QByteArray& svg) {
  SvgSummary summary;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = reader.name();
    if (name == u"svg") summary.ViewBox = reader.attributes().value("viewBox").toString();
    summary.Shapes += name == u"path" || name == u"polyline" || name == u"polygon";
    summary.Images += name == u"image";
    summary.Texts += name == u"text";
  }
  summary.WellFormed = !reader.hasError();
  return summary;
}

class ChartExport : public ::testing::TestWithParam<QLocale> {
 protected:
  ChartExport()
      : locale_(GetParam()),
        cLocale_(GetParam().decimalPoint() == QStringLiteral(",") ? "de_DE.UTF-8" : "C") {}

  std::unique_ptr<Chart> MakeChart(const ChartKind& kind) const {
    auto chart = std::unique_ptr<Chart>(MakeExportableChart(nullptr));
    chart->resize(kChartSize);
    kind.Fill(*chart);
    return chart;
  }

  // Runs a chart's context-menu action with the save dialog answering `fileName`.
  void Trigger(Chart& chart, const char* action, const fs::path& fileName) {
    const SaveFileAnswer answer(fileName);
    QAction* found = MenuAction(chart, action);
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
    ASSERT_EQ(answer.Questions().size(), 1u);
  }

  ScopedLocale locale_;
  ScopedCLocale cLocale_;
  TempFolder folder_;
  MessageRecorder messages_;
};

TEST_P(ChartExport, EveryKindOfChartSavesPicturesThatReadBack) {
  for (const ChartKind& kind : ChartKinds()) {
    SCOPED_TRACE(kind.Name);
    const auto chart = MakeChart(kind);
    const fs::path png = folder_.Path() / (std::string(kind.Name) + ".png");
    const fs::path pdf = folder_.Path() / (std::string(kind.Name) + ".PDF");
    const fs::path svg = folder_.Path() / (std::string(kind.Name) + ".svg");
    for (const fs::path& file : {png, pdf, svg}) Trigger(*chart, kSaveImageText, file);
    EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();

    const QImage image(QString::fromStdString(png.string()));
    EXPECT_EQ(image.size(), kChartSize);
    ExpectVectorPdf(QByteArray::fromStdString(ReadAll(pdf)), kChartSize);
    const SvgSummary summary = ReadSvg(QByteArray::fromStdString(ReadAll(svg)));
    EXPECT_TRUE(summary.WellFormed);
    EXPECT_GT(summary.Shapes, 5);
    EXPECT_GT(summary.Texts, 2);
    EXPECT_EQ(summary.Images, 0);
    EXPECT_EQ(summary.ViewBox, QStringLiteral("0 0 659 210"));
  }
  EXPECT_EQ(Entries(folder_.Path()).size(), 3 * ChartKinds().size());  // no temporary file left
}

TEST_P(ChartExport, EveryKindOfChartSavesItsDataExactly) {
  for (const ChartKind& kind : ChartKinds()) {
    SCOPED_TRACE(kind.Name);
    const auto chart = MakeChart(kind);
    const fs::path csv = folder_.Path() / (std::string(kind.Name) + ".csv");
    Trigger(*chart, kSaveChartDataText, csv);
    EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
    ExpectCsvHoldsChart(csv, *chart, kind.Header);
  }
}

// The names the save dialogs suggest: the chart's title without spaces, with the extension of
// the kind of file (PNG first among the pictures); a chart without a title takes "chart".
TEST_P(ChartExport, SuggestsTheTitleAsAFileNameWithItsExtension) {
  const auto titled = MakeChart(ChartKinds()[0]);  // "P . D . F"
  const auto untitled = MakeChart(ChartKinds()[4]);
  struct Case {
    Chart* Of;
    const char* Action;
    QString Suggested;
  };
  const Case cases[] = {{titled.get(), kSaveImageText, "P_D_F.png"},
                        {titled.get(), kSaveChartDataText, "P_D_F.csv"},
                        {untitled.get(), kSaveImageText, "chart.png"},
                        {untitled.get(), kSaveChartDataText, "chart.csv"}};
  for (const Case& c : cases) {
    const SaveFileAnswer answer(folder_.Path() / "named.png");
    MenuAction(*c.Of, c.Action)->trigger();
    ASSERT_EQ(answer.Questions().size(), 1u);
    EXPECT_EQ(answer.Questions()[0].SuggestedName, c.Suggested);
  }
  titled->SetTitle(QStringLiteral("Pe against Samples/Pulse at SNR 3.5 dB"));
  const SaveFileAnswer answer(folder_.Path() / "named.png");
  MenuAction(*titled, kSaveImageText)->trigger();
  EXPECT_EQ(answer.Questions().at(0).SuggestedName, "Pe_against_Samples_Pulse_at_SNR_3.5_dB.png");
}

// A PNG is written at the size chosen: the chart's own (96 dots per inch), twice as many pixels
// each way (192 dots per inch: the same size printed), or a printed width at 300 dots per inch,
// w cm wide being round(w / 2.54 x 300) pixels, the height in the chart's proportion. The file
// records its resolution as dots per metre. PDF and SVG ask no size.
TEST_P(ChartExport, APngIsSavedAtTheSizeChosen) {
  const auto chart = MakeChart(ChartKinds()[0]);  // 659 x 210 on the screen
  struct Case {
    const char* Name;
    PngSizeChoice Choice;
    QSize Pixels;
    int DotsPerMetre;  // round(dpi / 0.0254)
  };
  const Case cases[] = {
      {"screen", {PngScale::OnScreen}, kChartSize, 3780},
      {"double", {PngScale::Double}, 2 * kChartSize, 7559},
      // 16 cm: 1889.76 pixels; 1890 / 659 x 210 = 602.28.
      {"print16cm", {PngScale::Print, 16}, QSize(1890, 602), 11811},
      // 10 inches: 3000 pixels; 3000 / 659 x 210 = 955.99.
      {"print10in", {PngScale::Print, 25.4}, QSize(3000, 956), 11811},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PngPictureFor(kChartSize, c.Choice).Pixels, c.Pixels);
    const fs::path png = folder_.Path() / (std::string(c.Name) + ".png");
    const SaveFileAnswer answer(png, c.Choice);
    MenuAction(*chart, kSaveImageText)->trigger();
    EXPECT_EQ(answer.PngSizesAsked(), std::vector<QSize>{kChartSize});
    const QImage image(QString::fromStdString(png.string()));
    EXPECT_EQ(image.size(), c.Pixels);
    EXPECT_EQ(image.dotsPerMeterX(), c.DotsPerMetre);
    EXPECT_EQ(image.dotsPerMeterY(), c.DotsPerMetre);
  }
  // Twice the size is the same picture drawn twice as large, not a larger layout: scaled down,
  // it is the on-screen picture but for the smoothing of edges.
  const QImage screen(QString::fromStdString((folder_.Path() / "screen.png").string()));
  const QImage twice = QImage(QString::fromStdString((folder_.Path() / "double.png").string()))
                           .scaled(kChartSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int differing = 0;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const QColor a = screen.pixelColor(x, y);
      const QColor b = twice.pixelColor(x, y);
      differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) >
                   240;
    }
  }
  EXPECT_LT(differing, screen.width() * screen.height() / 50);

  // Cancelling the size writes nothing; PDF and SVG are not asked.
  {
    const SaveFileAnswer answer(folder_.Path() / "cancelled.png", std::nullopt);
    MenuAction(*chart, kSaveImageText)->trigger();
    EXPECT_EQ(answer.PngSizesAsked().size(), 1u);
  }
  for (const char* name : {"drawing.pdf", "drawing.svg"}) {
    const SaveFileAnswer answer(folder_.Path() / name, std::nullopt);
    MenuAction(*chart, kSaveImageText)->trigger();
    EXPECT_TRUE(answer.PngSizesAsked().empty());
  }
  EXPECT_EQ(Entries(folder_.Path()),
            (std::set<std::string>{"screen.png", "double.png", "print16cm.png", "print10in.png",
                                   "drawing.pdf", "drawing.svg"}));
  EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
}

// The dialog offers the three sizes with their pixels in the locale's digit groups; the printed
// width is typed in centimetres or inches, and a width typed chooses that size.
TEST_P(ChartExport, ThePngSizeDialogOffersThreeSizes) {
  PngSizeDialog dialog(nullptr, QSize(659, 210));
  const QString group = GetParam().groupSeparator();
  EXPECT_EQ(dialog.RadioOnScreen->text(), QStringLiteral("On-screen size (659 \u00d7 210 pixels)"));
  EXPECT_EQ(dialog.RadioDouble->text(), "Twice the size (1" + group + "318 \u00d7 420 pixels)");
  EXPECT_EQ(dialog.RadioPrint->text(), QStringLiteral("300 dpi at a width of"));
  dialog.RadioOnScreen->setChecked(true);
  EXPECT_EQ(dialog.Choice().Scale, PngScale::OnScreen);
  // 16 cm at first: 1890 pixels across.
  EXPECT_EQ(dialog.LabelPrintPixels->text(), "(1" + group + "890 \u00d7 602 pixels)");
  dialog.SpinWidth->setValue(20);  // 2362.2 pixels; 2362 / 659 x 210 = 752.7
  EXPECT_EQ(dialog.Choice(), (PngSizeChoice{PngScale::Print, 20}));
  EXPECT_EQ(dialog.LabelPrintPixels->text(), "(2" + group + "362 \u00d7 753 pixels)");
  dialog.ComboUnit->setCurrentIndex(1);  // inches: the same width
  EXPECT_NEAR(dialog.SpinWidth->value(), 20 / 2.54, 0.005);
  dialog.SpinWidth->setValue(10);
  EXPECT_NEAR(dialog.Choice().WidthCm, 25.4, 1e-9);
  EXPECT_EQ(dialog.LabelPrintPixels->text(), "(3" + group + "000 \u00d7 956 pixels)");
  dialog.RadioDouble->setChecked(true);
  EXPECT_EQ(dialog.Choice().Scale, PngScale::Double);
}

// The picture of the plot's vector output, as a control for ExpectVectorPdf: a raster image in
// a PDF shows as an image object, which the chart's PDF never holds.
TEST(PdfCheck, ARasterImageIsSeen) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    painter.drawImage(0, 0, image);
  }
  EXPECT_TRUE(bytes.contains("/Subtype /Image"));
}

// The largest series once, in the comma locale: the locale cases are the small charts' affair.
class LargeChartExport : public ChartExport {};

TEST_P(LargeChartExport, FiveMillionSamplesAreAllWrittenWithAProgressDialog) {
  const std::unique_ptr<Chart> owned(MakeExportableChart(nullptr));
  Chart& chart = *owned;
  chart.SetTitle(QStringLiteral("Signal + Noise"));
  std::vector<double> values(5000000);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = Value(i);
  chart.AddSampleSeries(Qt::black)->AssignSamples(std::move(values));

  // The dialog is looked at whenever the write serves events.
  QString label;
  bool visible = false;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible()) {
        visible = true;
        label = dialog->labelText();
      }
    }
  });
  watcher.start(0);
  const fs::path csv = folder_.Path() / "all.csv";
  Trigger(chart, kSaveChartDataText, csv);
  watcher.stop();

  EXPECT_TRUE(visible);
  EXPECT_EQ(label, QStringLiteral("Saving all.csv..."));
  EXPECT_TRUE(messages_.Messages().isEmpty());
  ExpectCsvHoldsChart(csv, chart, {"Signal + Noise index", "Signal + Noise value"});
}

TEST_P(ChartExport, CancelInTheProgressDialogLeavesNothing) {
  const std::unique_ptr<Chart> owned(MakeExportableChart(nullptr));
  Chart& chart = *owned;
  chart.AddSampleSeries(Qt::black)->AssignSamples(std::vector<double>(2000000, 0.25));
  QTimer canceller;
  QObject::connect(&canceller, &QTimer::timeout, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QProgressDialog*>(widget)) dialog->cancel();
    }
  });
  canceller.start(0);
  Trigger(chart, kSaveChartDataText, folder_.Path() / "cancelled.csv");
  canceller.stop();
  EXPECT_TRUE(messages_.Messages().isEmpty());  // the user asked for it: no message
  EXPECT_TRUE(Entries(folder_.Path()).empty());
}

TEST_P(ChartExport, AWriteThatCannotHappenSaysWhyAndLeavesNothing) {
  const auto chart = MakeChart(ChartKinds()[0]);
  const fs::path missing = folder_.Path() / "missing";
  Trigger(*chart, kSaveImageText, missing / "chart.png");
  Trigger(*chart, kSaveImageText, missing / "chart.svg");
  Trigger(*chart, kSaveChartDataText, missing / "chart.csv");
  Trigger(*chart, kSaveImageText, folder_.Path() / "chart.jpg");
  // The system's reason, in the language of the C library's locale.
  const QString reason =
      QStringLiteral("Cannot write to %1: %2")
          .arg(missing.c_str(), QString::fromStdString(std::generic_category().message(ENOENT)));
  EXPECT_EQ(messages_.Messages().join('\n').toStdString(),
            QStringList(
                {reason, reason, reason,
                 QStringLiteral("Cannot save chart.jpg: the name must end in .png, .pdf or .svg")})
                .join('\n')
                .toStdString());
  EXPECT_TRUE(Entries(folder_.Path()).empty());
}

TEST_P(ChartExport, CopyImagePutsThePictureOnTheClipboard) {
  const auto chart = MakeChart(ChartKinds()[1]);
  QGuiApplication::clipboard()->clear();
  QAction* copy = MenuAction(*chart, kCopyImageText);
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  const QImage image = QGuiApplication::clipboard()->image();
  EXPECT_EQ(image.size(), kChartSize);
  EXPECT_EQ(image, chart->Render(kChartSize.width(), kChartSize.height()).toImage());
}

TEST_P(ChartExport, RightClickOnThePlotOpensTheMenu) {
  const auto chart = MakeChart(ChartKinds()[2]);
  chart->show();
  QStringList shown;
  QTimer::singleShot(0, chart.get(), [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) shown << action->text();
      menu->close();
    }
  });
  // The plot fills the chart and gets the click; the chart behind it answers.
  QWidget* plot = chart->findChild<QWidget*>();
  ASSERT_NE(plot, nullptr);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 50),
                          plot->mapToGlobal(QPoint(100, 50)));
  QApplication::sendEvent(plot, &event);
  EXPECT_EQ(shown.join('|').toStdString(),
            "Save image...|Copy image|Save data as CSV...|Open in a window");
}

// The captions of the popup menu that opens while `open` runs, closed at once; empty when none
// opens.
QStringList MenuOpenedBy(const std::function<void()>& open) {
  QStringList shown;
  bool looked = false;
  QTimer::singleShot(0, [&] {
    looked = true;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) shown << action->text();
      menu->close();
    }
  });
  open();
  while (!looked) QCoreApplication::processEvents();
  return shown;
}

// From the keyboard alone: Tab reaches every chart and a click on one focuses it too, with a frame
// that shows it; Shift+F10 then opens the context menu of the focused chart, list or table, as the
// Menu key (whose platform sends a keyboard context-menu event) does.
TEST(KeyboardMenu, ShiftF10OpensTheMenuOfTheFocusedChartListOrTable) {
  const ScopedLocale locale(testing::PointLocale());
  TForm2 form;
  form.show();
  QApplication::setActiveWindow(&form);
  const QString chartMenu =
      QStringLiteral("Save image...|Copy image|Save data as CSV...|Open in a window");
  struct Target {
    QWidget* Page;
    QWidget* Widget;
    QString Menu;
  };
  const Target targets[] = {
      {form.TabSheet1, form.Chart2, chartMenu},
      {form.TabSheet1, form.Chart1, chartMenu},
      {form.TabSheet1, form.ListBox1, QString::fromLatin1(kSaveAsCsvText)},
      {form.TabSheet3, form.TabSheet3->TheoryTable,
       QStringLiteral("Copy|") + QString::fromLatin1(kSaveAsCsvText)},
      {form.TabSheet3, form.TabSheet3->TheoryChart, chartMenu},
      {form.TabSheet3, form.WeightedChart, chartMenu},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.Widget->objectName().toStdString());
    form.PageControl1->setCurrentWidget(target.Page);
    QApplication::setActiveWindow(&form);  // the closed menu leaves no active window offscreen
    // Tab from the page's first control comes to the widget.
    form.PageControl1->setFocus(Qt::TabFocusReason);
    for (int presses = 0; presses < 60 && QApplication::focusWidget() != target.Widget; ++presses) {
      ASSERT_NE(QApplication::focusWidget(), nullptr) << presses;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), target.Widget);
    EXPECT_EQ(MenuOpenedBy([] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
              }).join('|'),
              target.Menu);
    EXPECT_EQ(MenuOpenedBy([&] {
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                          target.Widget->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(target.Widget, &menuKey);
              }).join('|'),
              target.Menu);
  }

  // A click gives a chart the focus, and the focus its frame.
  Chart& chart = *form.TabSheet3->TheoryChart;
  form.PageControl1->setCurrentWidget(form.TabSheet3);
  QApplication::setActiveWindow(&form);
  form.TabSheet3->TheoryTable->setFocus();
  const QImage unfocused = chart.grab().toImage();
  QTest::mouseClick(chart.findChild<QWidget*>(), Qt::LeftButton, {}, QPoint(100, 100));
  ASSERT_TRUE(chart.hasFocus());
  const QImage focused = chart.grab().toImage();
  const QColor frame = chart.palette().color(QPalette::Highlight);
  EXPECT_EQ(focused.pixelColor(0, chart.height() / 2), frame);
  EXPECT_EQ(focused.pixelColor(chart.width() / 2, 0), frame);
  EXPECT_NE(unfocused.pixelColor(0, chart.height() / 2), frame);
}

TEST_P(ChartExport, TableWritesEachCellsNumberOrText) {
  QTableWidget table(3, 3);
  table.setHorizontalHeaderLabels({"G1", "F(G1)", "Note, quoted"});
  const double numbers[] = {0.1, 1.0 / 3.0, -0.0};
  for (int row = 0; row < 3; ++row) {
    auto* item = new QTableWidgetItem(QLocale().toString(numbers[row], 'g', 15));
    item->setData(Qt::UserRole, numbers[row]);
    table.setItem(row, 0, item);
    auto* count = new QTableWidgetItem(QString::number(row * 1000));
    count->setData(Qt::UserRole, row * 1000);
    table.setItem(row, 1, count);
  }
  table.setItem(0, 2, new QTableWidgetItem(QStringLiteral("say \"hi\", twice")));
  table.setItem(1, 2,
                new QTableWidgetItem(QStringLiteral("1,5")));  // text that looks like a number
  AddSaveTableAsCsvAction(table, QStringLiteral("Theory"));

  const fs::path csv = folder_.Path() / "table.csv";
  const SaveFileAnswer answer(csv);
  QAction* save = MenuAction(table, kSaveAsCsvText);
  ASSERT_NE(save, nullptr);
  save->trigger();
  ASSERT_EQ(answer.Questions().size(), 1u);
  EXPECT_EQ(answer.Questions()[0].SuggestedName, QStringLiteral("Theory.csv"));
  EXPECT_EQ(answer.Questions()[0].Filter, QStringLiteral("CSV file (*.csv)"));
  EXPECT_EQ(ReadAll(csv),
            "G1,F(G1),\"Note, quoted\"\r\n"
            "0.1,0,\"say \"\"hi\"\", twice\"\r\n"
            "0.3333333333333333,1000,\"1,5\"\r\n"
            "-0,2000,\r\n");
  EXPECT_EQ(table.contextMenuPolicy(), Qt::ActionsContextMenu);
}

INSTANTIATE_TEST_SUITE_P(Locales, ChartExport,
                         ::testing::Values(testing::PointLocale(), testing::CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>& param) {
                           return param.param.decimalPoint() == QStringLiteral(",") ? "Comma"
                                                                                    : "Point";
                         });

INSTANTIATE_TEST_SUITE_P(Locales, LargeChartExport, ::testing::Values(testing::CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>&) { return "Comma"; });

// Every chart of both windows, on every page, offers the four actions from its context menu:
// none is made without them.
TEST(ChartMenu, EveryChartOfBothWindowsHasIt) {
  const ScopedLocale locale(testing::PointLocale());
  struct Window {
    std::unique_ptr<QWidget> Widget;
    QStringList Charts;  // at least these
  };
  Window windows[] = {
      {std::make_unique<TForm1>(),
       {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "TheoryChart", "CurveChart"}},
      {std::make_unique<TForm2>(),
       {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "TheoryChart", "WeightedChart",
        "CurveChart", "RocChart"}},
  };
  for (const Window& window : windows) {
    QStringList found;
    for (const Chart* chart : window.Widget->findChildren<Chart*>()) {
      SCOPED_TRACE(chart->objectName().toStdString());
      found << chart->objectName();
      QStringList actions;
      for (const QAction* action : chart->actions()) actions << action->text();
      EXPECT_EQ(actions.join('|').toStdString(),
                "Save image...|Copy image|Save data as CSV...|Open in a window");
      EXPECT_EQ(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    }
    for (const QString& name : window.Charts)
      EXPECT_TRUE(found.contains(name)) << name.toStdString();
  }
}

TEST(ChartSeriesName, GivenOrFromTheChart) {
  Chart chart(nullptr);
  ChartSeries* first = chart.AddSeries(SeriesKind::Bar, Qt::blue, 2);
  EXPECT_EQ(first->Name(), QStringLiteral("Series 1"));
  chart.SetTitle(QStringLiteral("Signal"));
  EXPECT_EQ(first->Name(), QStringLiteral("Signal"));  // the only series: the title alone
  SampleSeries* second = chart.AddSampleSeries(Qt::red);
  ChartSeries* named = chart.AddSeries(SeriesKind::FastLine, Qt::red, 1, QStringLiteral("Density"));
  EXPECT_EQ(first->Name(), QStringLiteral("Signal 1"));
  EXPECT_EQ(second->Name(), QStringLiteral("Signal 2"));
  EXPECT_EQ(named->Name(), QStringLiteral("Density"));
}

}  // namespace
}  // namespace trelvane
