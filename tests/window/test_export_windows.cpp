// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Export wired into a real window: the Project #1 window's density chart through its context
// menu, and the F(G1) list after a sweep.
#include "common/ui/chart.h"
#include "common/ui/chart_export.h"
#include "common/ui/csv_export.h"
#include "common/ui/file_dialog.h"
#include "common/ui/locale_number.h"
#include "common/ui/user_options.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "tests/core/temp_folder.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace trelvane {
namespace {

namespace fs = std::filesystem;
using testing::CsvNumber;
using testing::Entries;
using testing::ExpectCsvHoldsChart;
using testing::MenuAction;
using testing::MessageRecorder;
using testing::ReadCsv;
using testing::SaveFileAnswer;
using testing::ScopedLocale;
using testing::TempFolder;

class ExportFromWindow : public ::testing::TestWithParam<QLocale> {
 protected:
  ExportFromWindow() : locale_(GetParam()), form_(std::make_unique<TForm1>()) {}

  template <class Widget>
  Widget& Find(const char* name) {
    auto* found = form_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  ScopedLocale locale_;
  TempFolder folder_;
  MessageRecorder messages_;
  std::unique_ptr<TForm1> form_;
};

TEST_P(ExportFromWindow, DensityChartSavesItsFourSeriesAndItsPicture) {
  Chart& chart = Find<Chart>("Chart2");
  const fs::path csv = folder_.Path() / "density.csv";
  const fs::path png = folder_.Path() / "density.png";
  {
    const SaveFileAnswer answer(csv);
    MenuAction(chart, kSaveChartDataText)->trigger();
    ASSERT_EQ(answer.Questions().size(), 1u);
    EXPECT_EQ(answer.Questions()[0].SuggestedName, QStringLiteral("P_D_F.csv"));
  }
  {
    const SaveFileAnswer answer(png);
    MenuAction(chart, kSaveImageText)->trigger();
  }
  EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();

  ExpectCsvHoldsChart(
      csv, chart,
      {"Density of the lower pulse x", "Density of the lower pulse y",
       "Density of the upper pulse x", "Density of the upper pulse y", "Decision regions x",
       "Decision regions y", "Decision regions colour", "Thresholds x", "Thresholds y"});
  // The default window: both densities and the regions on the whole grid, in three colours.
  const auto rows = ReadCsv(csv);
  EXPECT_EQ(rows.size(), 2002u);
  EXPECT_EQ(rows[1][0], "-100");
  EXPECT_EQ(rows[2001][0], "100");
  std::set<std::string> colours;
  for (std::size_t r = 1; r < rows.size(); ++r) colours.insert(rows[r][6]);
  EXPECT_EQ(colours, (std::set<std::string>{"#008000", "#808080", "#ff0000"}));
  EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), chart.size());
}

TEST_P(ExportFromWindow, SweepListSavesTheExactThresholdsAndValuesOfItsLines) {
  Find<QPushButton>("PeBtn").click();
  auto& list = Find<QListWidget>("ListBox1");
  ASSERT_GT(list.count(), 10);
  EXPECT_EQ(list.contextMenuPolicy(), Qt::ActionsContextMenu);
  const fs::path csv = folder_.Path() / "sweep.csv";
  {
    const SaveFileAnswer answer(csv);
    MenuAction(list, kSaveAsCsvText)->trigger();
    ASSERT_EQ(answer.Questions().size(), 1u);
  }
  EXPECT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();

  const auto rows = ReadCsv(csv);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(list.count()) + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"G1", "F(G1)"}));
  const std::vector<ChartPoint>& bars = Find<Chart>("Chart1").PointSeriesList().front()->Points();
  ASSERT_EQ(bars.size() + 1, rows.size());
  for (int i = 0; i < list.count(); ++i) {
    const auto& row = rows[static_cast<std::size_t>(i) + 1];
    const std::optional<double> threshold = CsvNumber(row[0]);
    const std::optional<double> value = CsvNumber(row[1]);
    ASSERT_TRUE(threshold && value) << row[0] << "," << row[1];
    EXPECT_EQ(testing::Bits(*threshold), testing::Bits(bars[i].X)) << i;
    EXPECT_EQ(testing::Bits(*value), testing::Bits(bars[i].Y)) << i;
    // The line the user sees shows the same pair, rounded to 15 digits.
    EXPECT_EQ(list.item(i)->text(),
              FloatToStr(*value) + QStringLiteral(" | ") + FloatToStr(*threshold));
  }
  EXPECT_EQ(Entries(folder_.Path()), std::set<std::string>{"sweep.csv"});
}

// HOME and XDG_CONFIG_HOME on a folder of the test's own while it lives, as QStandardPaths reads
// them: the user's documents folder is then <folder>/Documents, and the real one is not touched.
class ScopedHomeFolder {
 public:
  explicit ScopedHomeFolder(const fs::path& home)
      : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
  }
  ~ScopedHomeFolder() {
    qputenv("HOME", home_);
    if (config_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", config_);
    }
  }
  ScopedHomeFolder(const ScopedHomeFolder&) = delete;
  ScopedHomeFolder& operator=(const ScopedHomeFolder&) = delete;

 private:
  QByteArray home_;
  QByteArray config_;
};

// "Save exercise" starts in the user's documents folder (made when a new account has none yet),
// until a file is saved: then in that file's folder, kept in the program's settings store,
// while the folder is there. Each dialog keeps its own.
TEST(SaveFolder, SaveExerciseStartsInTheDocumentsFolderThenInTheLastOneUsed) {
  const ScopedLocale locale(testing::PointLocale());
  const MessageRecorder messages;
  TempFolder home;
  const ScopedHomeFolder scopedHome(home.Path());
  {
    QSettings store = OpenUserStore();
    store.remove(QStringLiteral("Folders"));
  }
  const QString documents = QString::fromStdString((home.Path() / "Documents").string());
  ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
  EXPECT_FALSE(fs::exists(home.Path() / "Documents"));
  EXPECT_EQ(DialogStartFolder(QStringLiteral("Save exercise")), documents);
  EXPECT_TRUE(fs::is_directory(home.Path() / "Documents"));  // a dialog cannot start in none

  const fs::path notes = home.Path() / "lecture notes";
  fs::create_directory(notes);
  TForm1 form;
  {
    const SaveFileAnswer answer(notes / "week 1.trelvane");
    form.SaveExerciseClick();
    ASSERT_EQ(answer.Questions().size(), 1u);
    EXPECT_EQ(answer.Questions()[0].Caption, QStringLiteral("Save exercise"));
    EXPECT_EQ(answer.Questions()[0].SuggestedName, QStringLiteral("project_1.trelvane"));
  }
  EXPECT_TRUE(fs::exists(notes / "week 1.trelvane"));
  const QString notesFolder = QString::fromStdString(notes.string());
  EXPECT_EQ(DialogStartFolder(QStringLiteral("Save exercise")), notesFolder);
  EXPECT_EQ(OpenUserStore().value(QStringLiteral("Folders/Save exercise")).toString(), notesFolder);
  // Another dialog has a folder of its own.
  EXPECT_EQ(DialogStartFolder(QStringLiteral("Save image")), documents);
  // A kept folder that is gone: the documents folder again.
  fs::remove_all(notes);
  EXPECT_EQ(DialogStartFolder(QStringLiteral("Save exercise")), documents);
  EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, ExportFromWindow,
                         ::testing::Values(testing::PointLocale(), testing::CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>& param) {
                           return param.param.decimalPoint() == QStringLiteral(",") ? "Comma"
                                                                                    : "Point";
                         });

}  // namespace
}  // namespace trelvane
