// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Theory" page of both windows: the grid values of the "System" page beside the exact ones,
// the curves, a run set against theory, and the seed that repeats a generation.
#include "common/core/gaussian_tail.h"
#include "common/core/random_generator.h"
#include "common/core/wilson_interval.h"
#include "common/ui/csv_export.h"
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_one/core/antipodal_theory.h"
#include "project_two/core/on_off_theory.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "tests/core/temp_folder.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// The texts of the table, row by row: quantity, grid, exact, grid - exact.
std::vector<QStringList> TableTexts(const QTableWidget& table) {
  std::vector<QStringList> rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      cells.append(table.item(row, column)->text());
    }
    rows.push_back(cells);
  }
  return rows;
}

// The same with every digit, as each cell's tooltip gives it in its first line (the cells show
// four): the number the cell carries in the general format, or the cell's text ("-", the
// quantity) where it carries none.
std::vector<QStringList> FullTableTexts(const QTableWidget& table) {
  std::vector<QStringList> rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      const QTableWidgetItem& item = *table.item(row, column);
      const QVariant number = item.data(Qt::UserRole);
      if (number.isValid()) {
        const QString full = FloatToStr(number.toDouble());
        EXPECT_EQ(item.toolTip().section('\n', 0, 0), full) << row << ", " << column;
        cells.append(full);
      } else {
        cells.append(item.text());
      }
    }
    rows.push_back(cells);
  }
  return rows;
}

QString Number(const QLabel& label) { return label.text().section(" = ", -1); }

void ShowTheoryPage(ExerciseWindow& form) { form.PageControl1->setCurrentWidget(form.TabSheet3); }

class TheoryPage : public ::testing::TestWithParam<QLocale> {
 protected:
  QString L(const QString& text) const { return Localised(text, GetParam()); }

  ScopedLocale locale_{GetParam()};
  ScopedSeed seed_;
  MessageRecorder messages_;
};

// The check values at Project #1's defaults (Mean 2, Std 1.41, G1 1): the exact values of
// continuous noise to 15 digits, from a 50-digit evaluation of the same formulas, which the
// table shows to four (one notation per column) and keeps whole in its tooltips, "Copy" and
// "Save as CSV..."; the grid column holds exactly what the "System" page shows.
TEST_P(TheoryPage, ProjectOneShowsTheGridBesideTheExactValues) {
  TForm1 form;
  ShowTheoryPage(form);
  const std::vector<QStringList> shown = TableTexts(*form.TabSheet3->TheoryTable);
  const std::vector<QStringList> rows = FullTableTexts(*form.TabSheet3->TheoryTable);
  struct Expected {
    const char* Quantity;
    const char* Exact;
    const char* Shown;
  };
  const std::vector<Expected> expected = {
      {"Max Value", "0.282937787518747", "0.2829"},
      {"Overlaped Area", "0.156062427126297", "0.1561"},
      {"PQ1 Error = PQ0 Error", "0.22241136659956", "0.2224"},
      {"P(A) Error = P(-A) Error", "0.0166826594724021", "0.01668"},
      {"P(K) Error", "0.0780312135631483", "0.07803"},
      {"Pe", "0.034037688318404", "0.03404"},
      {"Best G1", "1.22735475184924", "1.227"},
      {"Pe at best G1", "0.0329545603487082", "0.03295"},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], expected[i].Quantity);
    EXPECT_EQ(rows[i][2], L(expected[i].Exact)) << rows[i][0].toStdString();
    EXPECT_EQ(shown[i][2], L(expected[i].Shown)) << rows[i][0].toStdString();
  }
  // The grid column is the System page's numbers, and the best grid threshold the sweep's.
  EXPECT_EQ(rows[0][1], Number(*form.LabelMaxDistrValue));
  EXPECT_EQ(rows[1][1], Number(*form.LabelOverLapedArea));
  EXPECT_EQ(rows[2][1], Number(*form.LabelPQError));
  EXPECT_EQ(rows[3][1], Number(*form.LabelPAError));
  EXPECT_EQ(rows[4][1], Number(*form.LabelKError));
  EXPECT_EQ(rows[5][1], L("0.0377591302091646"));
  EXPECT_EQ(shown[5][1], L("0.03776"));
  form.PeBtn->click();
  EXPECT_EQ(form.LabelMinValue->text(),
            QStringLiteral("Min Value = %1 (%2)").arg(rows[7][1], rows[6][1]));
  // The difference column.
  EXPECT_EQ(rows[5][3], FloatToStr(form.Pe - ExactAntipodal(2, 1.41, 1).Pe));
  // Some differences lie below 0.001: the whole column is scientific.
  EXPECT_EQ(shown[5][3], L("3.721e-03"));
}

// Project #2 at Mean 5, Std 1.41, P1 0.2: the MAP threshold and Pe there.
TEST_P(TheoryPage, ProjectTwoShowsTheMapThreshold) {
  TForm2 form;
  form.TrackBarPith->SetPosition(20);
  ShowTheoryPage(form);
  const std::vector<QStringList> shown = TableTexts(*form.TabSheet3->TheoryTable);
  const std::vector<QStringList> rows = FullTableTexts(*form.TabSheet3->TheoryTable);
  const std::vector<std::array<QString, 3>> expected = {
      {"Max Value", "0.282937787518747", "0.2829"},
      {"PE0 Error", "0.0381102404116716", "0.03811"},
      {"PE1 Error", "0.0381102404116716", "0.03811"},
      {"Pe", "0.0381102404116716", "0.03811"},
      {"Best G1", "3.05121836386849", "3.051"},
      {"Pe at best G1", "0.0288798613714789", "0.02888"},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], expected[i][0]);
    EXPECT_EQ(rows[i][2], L(expected[i][1])) << rows[i][0].toStdString();
    EXPECT_EQ(shown[i][2], L(expected[i][2])) << rows[i][0].toStdString();
  }
  EXPECT_EQ(rows[3][1], Number(*form.LabelPAllError));
  form.PeBtn->click();
  EXPECT_EQ(form.LabelMinValue->text(),
            QStringLiteral("Min Value = %1 (%2)").arg(rows[5][1], rows[4][1]));

  // The weighted densities cross at the MAP threshold, marked beside G1.
  ASSERT_EQ(form.MapThresholdSeries->Count(), 1);
  const double map = form.MapThresholdSeries->Points()[0].X;
  EXPECT_NEAR(0.2 * NormalDensity(map, 5, 1.41), 0.8 * NormalDensity(map, 0, 1.41), 1e-15);
  EXPECT_EQ(form.ThresholdSeries->Points().at(0).X, 2.5);
  EXPECT_EQ(form.WeightedPulseSeries->Count(), form.WeightedZeroSeries->Count());
}

// A column whose values reach below 0.001 is written in scientific notation whole; the others
// stay fixed. Project #1 at Mean 5 and Std 1: Pe is about 6e-7.
TEST_P(TheoryPage, EachColumnHasOneNotation) {
  TForm1 form;
  form.TrackBarMean->SetPosition(500);
  form.TrackBarStd->SetPosition(100);
  ShowTheoryPage(form);
  const QTableWidget& table = *form.TabSheet3->TheoryTable;
  for (int column = 1; column < table.columnCount(); ++column) {
    for (int row = 0; row < table.rowCount(); ++row) {
      const QTableWidgetItem& item = *table.item(row, column);
      const QVariant number = item.data(Qt::UserRole);
      if (!number.isValid() || number.toDouble() == 0) continue;
      EXPECT_TRUE(item.text().contains(QLatin1Char('e')))
          << row << ", " << column << ": " << item.text().toStdString();
      EXPECT_EQ(item.text(), ReadableToStr(number.toDouble(), Notation::Scientific));
    }
  }
  EXPECT_EQ(table.item(0, 2)->text(), L("3.989e-01"));
}

// "Copy" (Ctrl+C, or the context menu) puts the selected rows on the clipboard with every digit,
// a tab between cells; with no row selected, the header and the whole table.
TEST_P(TheoryPage, CopyKeepsEveryDigit) {
  TForm1 form;
  ShowTheoryPage(form);
  form.show();
  QApplication::setActiveWindow(&form);
  QTableWidget& table = *form.TabSheet3->TheoryTable;
  const std::vector<QStringList> rows = FullTableTexts(table);
  QGuiApplication::clipboard()->clear();
  table.setFocus();
  table.selectRow(5);
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), rows[5].join('\t') + "\n");
  EXPECT_TRUE(rows[5][2].startsWith(L("0.034037688318404")));

  table.clearSelection();
  QAction* copy = MenuAction(table, "Copy");
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  QStringList lines{"Quantity\tGrid\tExact\tGrid - Exact"};
  for (const QStringList& row : rows) lines.append(row.join('\t'));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), lines.join('\n') + "\n");

  // "Save as CSV..." writes the exact doubles, whatever the cells show.
  const TempFolder folder;
  const std::filesystem::path csv = folder.Path() / "theory.csv";
  {
    const SaveFileAnswer answer(csv);
    MenuAction(table, kSaveAsCsvText)->trigger();
  }
  const std::vector<std::vector<std::string>> written = ReadCsv(csv);
  ASSERT_EQ(written.size(), 9u);
  EXPECT_EQ(written[6][0], "Pe");
  EXPECT_EQ(CsvNumber(written[6][2]), ExactAntipodal(2, 1.41, 1).Pe);
  EXPECT_EQ(CsvNumber(written[6][1]), form.Pe);
  // A label's "Copy" gives its every digit too.
  form.SimulationBtn->click();
  const QLabel& simulated = *form.TabSheet3->LabelSimulatedError;
  QAction* copyValue = MenuAction(simulated, "Copy");
  ASSERT_NE(copyValue, nullptr);
  copyValue->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Simulated error ratio = " + FloatToStr(form.MeanError));
  EXPECT_NE(simulated.text(), QGuiApplication::clipboard()->text());
}

// Where no single finite threshold is best, the exact cells say so.
TEST_P(TheoryPage, NoBestThresholdShowsADash) {
  TForm1 first;
  first.TrackBarMean->SetPosition(0);
  ShowTheoryPage(first);
  const std::vector<QStringList> rowsOne = TableTexts(*first.TabSheet3->TheoryTable);
  EXPECT_EQ(rowsOne[6][2], "-");
  EXPECT_EQ(rowsOne[6][3], "-");
  EXPECT_EQ(rowsOne[7][2], "-");
  EXPECT_TRUE(first.TabSheet3->ExactBestSeries->Points().empty());

  TForm2 second;
  second.TrackBarPith->SetPosition(100);
  ShowTheoryPage(second);
  const std::vector<QStringList> rowsTwo = TableTexts(*second.TabSheet3->TheoryTable);
  EXPECT_EQ(rowsTwo[4][2], "-");
  EXPECT_EQ(rowsTwo[5][2], "-");
  EXPECT_TRUE(second.MapThresholdSeries->Points().empty());
}

// The page follows the System page's fields when it is shown and while it is shown, and stays
// as it was while hidden.
TEST_P(TheoryPage, FollowsTheValueBarsOnlyWhileShown) {
  TForm1 form;
  const QTableWidget& table = *form.TabSheet3->TheoryTable;
  const QString hidden = table.item(5, 1)->text();
  EXPECT_EQ(hidden, "-");  // never shown yet
  form.TrackBarStd->SetPosition(200);
  EXPECT_EQ(table.item(5, 1)->text(), hidden);
  ShowTheoryPage(form);
  EXPECT_EQ(FullTableTexts(table)[5][1], Number(*form.LabelPAllError));
  form.TrackBarG1->SetPosition(20);
  EXPECT_EQ(FullTableTexts(table)[5][1], Number(*form.LabelPAllError));
  EXPECT_EQ(FullTableTexts(table)[5][2], FloatToStr(ExactAntipodal(2, 2, 2).Pe));
  EXPECT_EQ(table.item(5, 2)->text(), ReadableToStr(ExactAntipodal(2, 2, 2).Pe, Notation::Fixed));
}

// The chart: the sweep's grid values and the exact curve at the same thresholds (zeros left out
// of the logarithmic axis), both best thresholds marked, every series named in the legend.
TEST_P(TheoryPage, ChartShowsBothCurvesAndBothBestThresholds) {
  TForm1 form;
  form.TrackBarMean->SetPosition(500);
  form.TrackBarStd->SetPosition(100);
  ShowTheoryPage(form);
  const trelvane::TheoryPage& page = *form.TabSheet3;
  const auto& grid = page.GridPeSeries->Points();
  const auto& exact = page.ExactPeSeries->Points();
  ASSERT_EQ(grid.size(), 301u);
  ASSERT_EQ(exact.size(), 301u);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const double threshold = static_cast<double>(i) / 10.0;
    EXPECT_EQ(grid[i].X, threshold);
    EXPECT_EQ(exact[i].X, threshold);
    EXPECT_EQ(exact[i].Y, ExactAntipodal(5, 1, exact[i].X).Pe) << exact[i].X;
  }
  ASSERT_EQ(page.ExactBestSeries->Count(), 1);
  EXPECT_EQ(page.ExactBestSeries->Points()[0].X, BestAntipodalThreshold(5, 1)->Threshold);
  ASSERT_EQ(page.GridBestSeries->Count(), 1);
  EXPECT_EQ(
      page.GridBestSeries->Points()[0].Y,
      std::min_element(grid.begin(), grid.end(), [](const ChartPoint& a, const ChartPoint& b) {
        return a.Y < b.Y;
      })->Y);
  EXPECT_TRUE(page.TheoryChart->LeftAxis().Logarithmic());
  page.TheoryChart->Render(600, 200);
  EXPECT_EQ(page.TheoryChart->LegendNames(),
            (QStringList{"Grid F(G1)", "Exact Pe", "Best grid G1", "Best exact G1"}));

  // Mean 20 and Std 0.5: every Pe underflows to 0, which a logarithmic axis has no place for.
  form.TrackBarMean->SetPosition(2000);
  form.TrackBarStd->SetPosition(50);
  EXPECT_TRUE(grid.empty());
  EXPECT_TRUE(exact.empty());
  EXPECT_TRUE(page.GridBestSeries->Points().empty());
  EXPECT_TRUE(page.ExactBestSeries->Points().empty());
  EXPECT_FALSE(page.TheoryChart->Render(600, 200).isNull());
}

// Priors that put the MAP threshold far beyond the sweep keep both charts on their own range: the
// threshold is an arrow at the right end with its value, its series left out of the legend, and
// the number still there for the data export. Inside the sweep it is drawn as a marker.
TEST_P(TheoryPage, ABestThresholdBeyondTheSweepIsAnArrowAtItsEnd) {
  struct Case {
    int Mean;  // track-bar positions: hundredths, and P(1) in percent
    int Std;
    int Pith;
    const char* Beyond;  // the MAP threshold to two decimals, or "" inside the sweep
  };
  const Case cases[] = {{500, 141, 20, ""},
                        {100, 500, 20, "35.16"},
                        {1, 1500, 30, "19064.21"},
                        {500, 1500, 1, "209.28"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.Beyond);
    TForm2 form;
    form.TrackBarMean->SetPosition(row.Mean);
    form.TrackBarStd->SetPosition(row.Std);
    form.TrackBarPith->SetPosition(row.Pith);
    ShowTheoryPage(form);
    Chart& pe = *form.TabSheet3->TheoryChart;
    Chart& weighted = *form.WeightedChart;
    pe.Render(330, 210);
    weighted.Render(330, 210);
    EXPECT_EQ(pe.BottomAxis().Shown(), (ValueRange{-14, 30}));
    const double map = form.TabSheet3->ExactBestSeries->Points().at(0).X;
    EXPECT_EQ(form.MapThresholdSeries->Points().at(0).X, map);
    const ValueRange densities = weighted.BottomAxis().Shown();
    EXPECT_LT(densities.Highest - densities.Lowest, 200);
    if (*row.Beyond == 0) {
      EXPECT_TRUE(pe.EdgeNotes().isEmpty());
      EXPECT_TRUE(weighted.EdgeNotes().isEmpty());
      EXPECT_EQ(pe.LegendNames(),
                (QStringList{"Grid F(G1)", "Exact Pe", "Best grid G1", "Best exact G1"}));
      EXPECT_EQ(weighted.LegendNames(),
                (QStringList{"P1 f1(x)", "P2 f0(x)", "G1", "MAP threshold"}));
      continue;
    }
    EXPECT_GT(map, 30);
    EXPECT_EQ(pe.EdgeNotes(), QStringList{L("Best exact G1 %1 \u2192").arg(L(row.Beyond))});
    EXPECT_EQ(weighted.EdgeNotes(), QStringList{L("MAP threshold %1 \u2192").arg(L(row.Beyond))});
    EXPECT_EQ(pe.LegendNames(), (QStringList{"Grid F(G1)", "Exact Pe", "Best grid G1"}));
    EXPECT_EQ(weighted.LegendNames(), (QStringList{"P1 f1(x)", "P2 f0(x)", "G1"}));
  }
}

// Before the first run every comparison shows "-"; a run writes them from its own counts and
// settings; a refused run changes none of them.
TEST_P(TheoryPage, ASimulateRunIsSetAgainstItsExpectation) {
  TForm1 form;
  const trelvane::TheoryPage& page = *form.TabSheet3;
  EXPECT_EQ(page.LabelSimulatedError->text(), "Simulated error ratio = -");
  EXPECT_EQ(page.LabelInterval->text(), "95 % interval = -");
  EXPECT_EQ(page.LabelExpectedError->text(), "Expected error ratio = -");
  EXPECT_EQ(page.LabelTheoryInside->text(), "Theory inside the interval: -");
  EXPECT_EQ(page.LabelSendAgainRatio->text(), "Send-again ratio = -");

  form.SpinEditSamples->SetValue(500000);
  form.SimulationBtn->click();
  const AntipodalRunExpectation expected = ExpectedAntipodalRun({2, 0, 1.414, 1.225, 1}, 100000);
  const ConfidenceInterval interval = WilsonInterval(form.TotalErrors, 100000);
  // Ratios of a few hundredths: fixed notation, four significant digits; the tooltip's first
  // line and "Copy" give every digit.
  const auto expectValue = [](const QLabel& label, const QString& shown, const QString& full) {
    EXPECT_EQ(label.text(), shown);
    EXPECT_EQ(label.toolTip().section('\n', 0, 0), full);
    EXPECT_EQ(ValueCopyText(label), full);
  };
  expectValue(*page.LabelSimulatedError,
              "Simulated error ratio = " + ReadableToStr(form.MeanError, Notation::Fixed),
              "Simulated error ratio = " + FloatToStr(form.MeanError));
  // The bounds apart by "; " where the decimal separator is a comma.
  const QString between = GetParam().decimalPoint() == "," ? "; " : ", ";
  expectValue(
      *page.LabelInterval,
      "95 % interval = " + ReadableIntervalToStr(interval.Low, interval.High, Notation::Fixed),
      "95 % interval = [" + FloatToStr(interval.Low) + between + FloatToStr(interval.High) + "]");
  EXPECT_TRUE(
      QRegularExpression(L("^95 % interval = \\[0\\.0\\d{4}") + between + L("0\\.0\\d{4}\\]$"))
          .match(page.LabelInterval->text())
          .hasMatch())
      << page.LabelInterval->text().toStdString();
  expectValue(*page.LabelExpectedError,
              "Expected error ratio = " + ReadableToStr(expected.ErrorRatio, Notation::Fixed),
              "Expected error ratio = " + FloatToStr(expected.ErrorRatio));
  EXPECT_EQ(page.LabelTheoryInside->text(),
            QStringLiteral("Theory inside the interval: ") +
                (Holds(interval, expected.ErrorRatio) ? "yes" : "no"));
  const int requests = form.Label12->text().section(" = ", 1).toInt();
  const QString sendAgain = QStringLiteral("Send-again ratio = %1 (expected %2)");
  expectValue(*page.LabelSendAgainRatio,
              sendAgain.arg(ReadableToStr(requests / 100000.0, Notation::Fixed),
                            ReadableToStr(expected.SendAgainRatio, Notation::Fixed)),
              sendAgain.arg(FloatToStr(requests / 100000.0), FloatToStr(expected.SendAgainRatio)));

  const QString before = page.LabelSimulatedError->text() + page.LabelInterval->text();
  form.SpinEditSamples->SetValue(10001);  // not whole pulses: refused
  form.SimulationBtn->click();
  EXPECT_EQ(messages_.Messages().size(), 1);
  EXPECT_EQ(page.LabelSimulatedError->text() + page.LabelInterval->text(), before);
}

TEST_P(TheoryPage, ProjectTwoSetsARunAgainstItsRealisedPriors) {
  TForm2 form;
  form.TrackBarPithS->SetPosition(30);
  form.SimulationBtn->click();
  const int ones = form.Label8->text().section('(', 1).section(')', 0, 0).toInt();
  const int zeros = form.Label14->text().section('(', 1).section(')', 0, 0).toInt();
  EXPECT_EQ(ones + zeros, 2000);
  const double expected = ExpectedOnOffErrorRatio({5, 0, 1.414, 2.5, 1}, {ones, zeros});
  EXPECT_EQ(ValueCopyText(*form.TabSheet3->LabelExpectedError),
            "Expected error ratio = " + FloatToStr(expected));
  EXPECT_TRUE(form.TabSheet3->LabelSendAgainRatio->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Locales, TheoryPage, PointAndCommaLocales(), LocaleName);

// The seed: every generation shows its own; checked, the box makes "Draw Signals" and "Simulate"
// repeat exactly; checking it with an empty box takes the last seed; a seed that is not a whole
// number of 64 bits is refused before anything is generated.
class Seed : public ::testing::Test {
 protected:
  ScopedLocale locale_{PointLocale()};
  MessageRecorder messages_;
};

TEST_F(Seed, ACheckedSeedRepeatsDrawingsAndRuns) {
  std::vector<std::unique_ptr<ExerciseWindow>> forms;
  forms.push_back(std::make_unique<TForm1>());
  forms.push_back(std::make_unique<TForm2>());
  for (const std::unique_ptr<ExerciseWindow>& form : forms) {
    trelvane::TheoryPage& page = *form->TabSheet3;
    EXPECT_EQ(page.LabelLastSeed->text(), "Seed of the last generation = -");
    form->CreateSignalsBtn->click();
    const QString firstSeed = page.LabelLastSeed->text();
    EXPECT_EQ(firstSeed, "Seed of the last generation = " + QString::number(LastSeed()));
    const std::vector<double> firstNoise = [&] {
      std::vector<double> values;
      values.reserve(static_cast<std::size_t>(form->BarSeries1->Count()));
      for (int i = 0; i < form->BarSeries1->Count(); ++i)
        values.push_back(form->BarSeries1->Value(i));
      return values;
    }();

    form->CreateSignalsBtn->click();  // the clock gives another seed
    EXPECT_NE(page.LabelLastSeed->text(), firstSeed);

    page.EditSeed->setText(firstSeed.section(" = ", 1));
    QTest::mouseClick(page.CheckBoxUseSeed, Qt::LeftButton);
    ASSERT_TRUE(page.CheckBoxUseSeed->isChecked());
    form->CreateSignalsBtn->click();
    EXPECT_EQ(page.LabelLastSeed->text(), firstSeed);
    for (int i = 0; i < form->BarSeries1->Count(); ++i) {
      ASSERT_EQ(form->BarSeries1->Value(i), firstNoise[static_cast<std::size_t>(i)]) << i;
    }

    // Two runs with the same seed: identical labels.
    form->SimulationBtn->click();
    const QString run = form->Label9->text() + form->Label10->text() + page.LabelInterval->text();
    form->SimulationBtn->click();
    EXPECT_EQ(form->Label9->text() + form->Label10->text() + page.LabelInterval->text(), run);
    EXPECT_TRUE(messages_.Messages().isEmpty());
  }
}

TEST_F(Seed, CheckingWithAnEmptyBoxTakesTheLastSeed) {
  TForm1 form;
  form.CreateSignalsBtn->click();
  QTest::mouseClick(form.TabSheet3->CheckBoxUseSeed, Qt::LeftButton);
  EXPECT_EQ(form.TabSheet3->EditSeed->text(), QString::number(LastSeed()));
}

TEST_F(Seed, AMalformedSeedIsRefusedBeforeAnythingIsGenerated) {
  TForm2 form;
  form.TabSheet3->CheckBoxUseSeed->setChecked(true);
  for (const QString text : {"", "-1", "18446744073709551616", "1.5", "12 34", "seed"}) {
    form.TabSheet3->EditSeed->setText(text);
    const std::uint64_t reseeds = ReseedCount();
    form.CreateSignalsBtn->click();
    form.SimulationBtn->click();
    EXPECT_EQ(ReseedCount(), reseeds) << text.toStdString();
    EXPECT_EQ(form.BarSeries1->Count(), 0);
    EXPECT_EQ(form.Label11->text(), "Number Of Pulses :");
  }
  ASSERT_EQ(messages_.Messages().size(), 12);
  EXPECT_EQ(messages_.Messages().back(),
            "'seed' is not a valid seed: a whole number from 0 to 18446744073709551615");
}

// A screen reader reads the page: the new controls carry names and the table's cells their texts.
TEST(TheoryPageAccess, ControlsAndCellsAreNamedForScreenReaders) {
  const ScopedLocale locale(PointLocale());
  TForm2 form;
  ShowTheoryPage(form);
  form.show();
  const trelvane::TheoryPage& page = *form.TabSheet3;
  for (QWidget* widget : std::initializer_list<QWidget*>{page.TheoryTable, page.TheoryChart,
                                                         form.WeightedChart, page.EditSeed}) {
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
  }
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page.TheoryTable);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  QAccessibleInterface* cell = table->tableInterface()->cellAt(3, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), page.TheoryTable->item(3, 2)->text());
  EXPECT_EQ(table->tableInterface()->columnDescription(2), "Exact");
}

}  // namespace
}  // namespace trelvane::testing
