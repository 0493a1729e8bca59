// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/theory_page.h"

#include "common/core/wilson_interval.h"
#include "common/ui/active_palette.h"
#include "common/ui/csv_export.h"
#include "common/ui/exportable_chart.h"
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "common/ui/widgets.h"
#include "common/window/side_by_side_charts.h"

#include <QHeaderView>
#include <QLocale>

#include <utility>

namespace trelvane {

namespace {

// The page stacks four bands with 4 pixels between them: table 4 to 186, run box 190 to 262, seed
// box 266 to 328, chart 332 to 542. kRunTop is a literal (4 + 182 + 4), so a new table height
// needs a new kRunTop by hand; the tops below it follow by themselves.
constexpr int kMargin = 4;
constexpr int kTableHeight = 182;
constexpr int kRunTop = 190;
constexpr int kRunHeight = 72;
constexpr int kSeedTop = kRunTop + kRunHeight + 4;
constexpr int kSeedHeight = 62;
constexpr int kChartTop = kSeedTop + kSeedHeight + 4;
constexpr int kChartHeight = 210;
// Three lines of labels start at 20, 36 and 52, which is what the run box's height of 72 has to
// hold.
constexpr int kLinePitch = 16;
// The first line of a group box's labels, below the box's title in the window font.
constexpr int kFirstLine = 20;

// The bounds of an interval apart as the readable format sets them: "; " where the decimal
// separator is a comma, since ", " would read as one more digit group.
QString Between() {
  return QLocale().decimalPoint() == u',' ? QStringLiteral("; ") : QStringLiteral(", ");
}

// Every digit of both bounds, for the full text of LabelInterval; the rounded text on the label
// comes from ReadableIntervalToStr. With a decimal comma the bounds 0,1 and 0,2 read "[0,1; 0,2]".
QString FullInterval(const ConfidenceInterval& interval) {
  return QStringLiteral("[%1%2%3]")
      .arg(FloatToStr(interval.Low), Between(), FloatToStr(interval.High));
}

// A column's values, to choose its notation.
std::vector<double> Present(std::span<const TheoryRow> rows,
                            std::optional<double> (*pick)(const TheoryRow&)) {
  // Rows without a value are skipped, so the result can be shorter than `rows`, or empty when the
  // whole column is absent.
  std::vector<double> values;
  for (const TheoryRow& row : rows) {
    if (const std::optional<double> value = pick(row)) values.push_back(*value);
  }
  return values;
}

std::optional<double> GridOf(const TheoryRow& row) { return row.Grid; }
std::optional<double> ExactOf(const TheoryRow& row) { return row.Exact; }
// Signed, so a grid value below the exact one gives a negative number: 0.25 against 0.2 gives
// 0.05, 0.2 against 0.25 gives -0.05. With either side absent there is no difference, and the cell
// shows "-".
std::optional<double> DifferenceOf(const TheoryRow& row) {
  return row.Grid && row.Exact ? std::optional(*row.Grid - *row.Exact) : std::nullopt;
}

}  // namespace

// Builds every control once at a fixed place, with "-" wherever a number will come; the Show
// methods later only fill them. Qt's parent-child ownership deletes the controls with the page, so
// the raw pointers in the members need no delete. The number of table rows is settled here by
// `quantities`.
TheoryPage::TheoryPage(const std::vector<QString>& quantities, int width) {
  setObjectName(QStringLiteral("TabSheet3"));
  const int inner = width - 2 * kMargin;

  TheoryTable = new QTableWidget(static_cast<int>(quantities.size()), 4, this);
  TheoryTable->setObjectName(QStringLiteral("TheoryTable"));
  TheoryTable->setAccessibleName(QStringLiteral("Theory"));
  TheoryTable->setGeometry(kMargin, kMargin, inner, kTableHeight);
  TheoryTable->setHorizontalHeaderLabels({QStringLiteral("Quantity"), QStringLiteral("Grid"),
                                          QStringLiteral("Exact"), QStringLiteral("Grid - Exact")});
  TheoryTable->verticalHeader()->hide();
  TheoryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TheoryTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table for the controls after it (the arrow keys move between cells): a table
  // view's Tab would go round its cells for ever.
  TheoryTable->setTabKeyNavigation(false);
  // The first three columns take 170 + 2 x 160 = 490 pixels and the last one the rest: for a page
  // 666 wide, `inner` is 658 and about 168 remain.
  TheoryTable->horizontalHeader()->setStretchLastSection(true);
  TheoryTable->setColumnWidth(0, 170);
  for (int column = 1; column < 3; ++column) TheoryTable->setColumnWidth(column, 160);
  TheoryTable->verticalHeader()->setDefaultSectionSize(19);
  for (int row = 0; row < static_cast<int>(quantities.size()); ++row) {
    TheoryTable->setItem(row, 0, new QTableWidgetItem(quantities[static_cast<std::size_t>(row)]));
    // Gives each number cell an item from the start, so that SetRowTips finds one to put its
    // tooltip on. The notation is not used while there is no value.
    for (int column = 1; column < 4; ++column) SetCell(row, column, std::nullopt, Notation::Fixed);
  }
  // The cells show four digits; "Copy" (Ctrl+C), the tooltips and "Save as CSV..." every digit.
  AddCopyTableAction(*TheoryTable);
  AddSaveTableAsCsvAction(*TheoryTable, QStringLiteral("Theory"));

  GroupBoxRun = MakeGroupBox(this, "GroupBoxRun", QStringLiteral("Simulation against theory"),
                             QRect(kMargin, kRunTop, inner, kRunHeight));
  const int secondColumn = inner / 2;
  LabelSimulatedError = MakeLabel(GroupBoxRun, "LabelSimulatedError",
                                  QStringLiteral("Simulated error ratio = -"), 8, kFirstLine);
  LabelExpectedError =
      MakeLabel(GroupBoxRun, "LabelExpectedError", QStringLiteral("Expected error ratio = -"), 8,
                kFirstLine + kLinePitch);
  LabelTheoryInside =
      MakeLabel(GroupBoxRun, "LabelTheoryInside", QStringLiteral("Theory inside the interval: -"),
                8, kFirstLine + 2 * kLinePitch);
  LabelInterval = MakeLabel(GroupBoxRun, "LabelInterval", QStringLiteral("95 % interval = -"),
                            secondColumn, kFirstLine);
  LabelSendAgainRatio =
      MakeLabel(GroupBoxRun, "LabelSendAgainRatio", QStringLiteral("Send-again ratio = -"),
                secondColumn, kFirstLine + kLinePitch);
  // k errors in N pulses; the expectations' formulas are the window's (TForm1, TForm2).
  LabelSimulatedError->setToolTip(
      FormulaTip(QStringLiteral("k / N, the run's errors over its pulses"),
                 QStringLiteral("The Simulation page's Mean Error of the last run")));
  LabelInterval->setToolTip(FormulaTip(
      QStringLiteral("(k + z^2/2)/(N + z^2) -/+ z sqrt(k (N - k)/N + z^2/4)/(N + z^2), "
                     "z = 1.959963984540054 (0 for k = 0, 1 for k = N)"),
      QStringLiteral("The Wilson 95 % interval: the error probabilities the run does not rule "
                     "out")));
  LabelTheoryInside->setToolTip(
      FormulaTip(QStringLiteral("low <= expected error ratio <= high"),
                 QStringLiteral("Whether the interval holds theory: so in about 95 % of runs")));

  GroupBoxSeed = MakeGroupBox(this, "GroupBoxSeed", QStringLiteral("Seed"),
                              QRect(kMargin, kSeedTop, inner, kSeedHeight));
  LabelLastSeed = MakeLabel(GroupBoxSeed, "LabelLastSeed",
                            QStringLiteral("Seed of the last generation = -"), 8, 20);
  LabelLastSeed->setToolTip(
      FormulaTip(QStringLiteral("the seed the generator started from at the last generation"),
                 QStringLiteral("Type it into Seed and check the box to repeat that generation")));
  MakeLabel(GroupBoxSeed, "LabelSeed", QStringLiteral("Seed :"), secondColumn, 20);
  EditSeed = new QLineEdit(GroupBoxSeed);
  EditSeed->setObjectName(QStringLiteral("EditSeed"));
  EditSeed->setAccessibleName(QStringLiteral("Seed"));
  // The field ends at 16 + 21 = 37, just above the check box at 40. The page connects no signal to
  // either control; their state is read through the public pointers.
  EditSeed->setGeometry(secondColumn + 40, 16, 150, 21);
  CheckBoxUseSeed =
      new QCheckBox(QStringLiteral("Use this seed for every generation"), GroupBoxSeed);
  CheckBoxUseSeed->setObjectName(QStringLiteral("CheckBoxUseSeed"));
  CheckBoxUseSeed->move(secondColumn, 40);
  // The box has only been moved so far; this gives it the size its text needs in the current font.
  CheckBoxUseSeed->adjustSize();

  TheoryChart = MakeExportableChart(this);
  TheoryChart->setObjectName(QStringLiteral("TheoryChart"));
  TheoryChart->setAccessibleName(QStringLiteral("Pe against G1"));
  TheoryChart->setGeometry(kMargin, kChartTop, inner, kChartHeight);
  TheoryChart->SetTitle(QStringLiteral("Pe against G1"));
  TheoryChart->SetAxisTitles(QStringLiteral("Pe"), QStringLiteral("G1"));
  // Error probabilities spread over many powers of ten, which a linear axis would flatten onto its
  // base. The price is that ShowCurves must keep zeros away from every series.
  TheoryChart->LeftAxis().SetLogarithmic(true);
  TheoryChart->LeftAxis().SetAutomatic(true);
  // Above the plot: the curves, the markers and the arrows of a best threshold beyond the sweep
  // can take any corner.
  TheoryChart->SetLegendVisible(true);
  TheoryChart->SetLegendAbovePlot();
  const ChartPalette& palette = ActiveChartPalette();
  // Each best-threshold marker shares the colour of its curve, grid with grid and exact with
  // exact. ApplyPalette repeats this pairing, so a change here belongs there too.
  GridPeSeries =
      TheoryChart->AddSeries(SeriesKind::FastLine, palette.Sweep, 2, QStringLiteral("Grid F(G1)"));
  ExactPeSeries = TheoryChart->AddSeries(SeriesKind::FastLine, palette.ExactCurve, 1,
                                         QStringLiteral("Exact Pe"));
  GridBestSeries =
      TheoryChart->AddSeries(SeriesKind::Marker, palette.Sweep, 2, QStringLiteral("Best grid G1"));
  ExactBestSeries = TheoryChart->AddSeries(SeriesKind::Marker, palette.ExactCurve, 2,
                                           QStringLiteral("Best exact G1"));
  // The exact best threshold may lie far beyond the sweep.
  ExactBestSeries->SetBeyondRangeLabel(ExactBestSeries->Name());
}

// Puts a fresh item in the cell instead of editing the old one: the table owns its items and
// deletes the one replaced. A cell that goes from a number to "-" therefore keeps no exact value
// behind for the export, but a pointer to an item must not be held across this call.
void TheoryPage::SetCell(int row, int column, std::optional<double> value, Notation notation) {
  auto* item = new QTableWidgetItem(value ? ReadableToStr(*value, notation) : QStringLiteral("-"));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The exact number, for "Save as CSV..." and "Copy"; the text is rounded to four digits.
  if (value) item->setData(Qt::UserRole, *value);
  // The item has to be in the table before its tooltip is made, since CellTip looks the number up
  // by row and column and would otherwise read the item being replaced.
  TheoryTable->setItem(row, column, item);
  item->setToolTip(CellTip(row, column));
}

QString TheoryPage::CellTip(int row, int column) const {
  const QTableWidgetItem* item = TheoryTable->item(row, column);
  // The quantity names in column 0 carry no exact number, so their tooltip is the row's tip alone.
  const QVariant value = item != nullptr ? item->data(Qt::UserRole) : QVariant();
  return ValueTip(value.isValid() ? FloatToStr(value.toDouble()) : QString(), RowTip(row));
}

QString TheoryPage::RowTip(int row) const {
  const auto index = static_cast<std::size_t>(row);
  // No tips are stored until SetRowTips is called, and a shorter list leaves the last rows without
  // one; both cases give an empty string.
  return index < rowTips_.size() ? rowTips_[index] : QString();
}

void TheoryPage::SetRowTips(std::vector<QString> tips) {
  // Stored before the loop because CellTip reads the tips from here. SetCell reads them as well,
  // so SetRowTips and ShowRows may be called in either order.
  rowTips_ = std::move(tips);
  for (int row = 0; row < TheoryTable->rowCount(); ++row) {
    for (int column = 0; column < TheoryTable->columnCount(); ++column) {
      if (QTableWidgetItem* item = TheoryTable->item(row, column)) {
        item->setToolTip(CellTip(row, column));
      }
    }
  }
}

// Expects one entry for each quantity given to the constructor, in the same order. Table rows
// beyond the end of `rows` keep what they showed before.
void TheoryPage::ShowRows(std::span<const TheoryRow> rows) {
  // One notation per column, so that its values compare digit by digit.
  const Notation grid = ColumnNotation(Present(rows, GridOf));
  const Notation exact = ColumnNotation(Present(rows, ExactOf));
  const Notation difference = ColumnNotation(Present(rows, DifferenceOf));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    const TheoryRow& values = rows[i];
    SetCell(row, 1, GridOf(values), grid);
    SetCell(row, 2, ExactOf(values), exact);
    SetCell(row, 3, DifferenceOf(values), difference);
  }
}

// `grid.Values` and `exact` are read at the index of each threshold, so both need at least as many
// entries as `grid.Thresholds`. An empty sweep clears the curves and leaves the axis range as it
// was.
void TheoryPage::ShowCurves(const ThresholdSweep& grid, std::span<const double> exact,
                            const std::optional<ThresholdPe>& gridBest,
                            const std::optional<ThresholdPe>& exactBest) {
  GridPeSeries->Clear();
  ExactPeSeries->Clear();
  GridBestSeries->Clear();
  ExactBestSeries->Clear();
  // The chart stays on the sweep: a best threshold beyond it is shown at its end.
  if (!grid.Thresholds.empty()) {
    // Takes the first and last thresholds as the ends, which relies on ascending order: a sweep
    // from 0.0 to 30.0 gives an axis from 0 to 30.
    TheoryChart->BottomAxis().SetRange(grid.Thresholds.front(), grid.Thresholds.back());
  }
  // A logarithmic axis has no place for 0: such points are left out.
  for (std::size_t i = 0; i < grid.Thresholds.size(); ++i) {
    const double threshold = grid.Thresholds[i];
    // The two curves are tested separately, so a grid sum that has reached 0 does not take the
    // exact point at the same threshold with it.
    if (grid.Values[i] > 0) {
      GridPeSeries->AddPoint(threshold, grid.Values[i], GridPeSeries->SeriesColor());
    }
    if (exact[i] > 0) ExactPeSeries->AddPoint(threshold, exact[i], ExactPeSeries->SeriesColor());
  }
  // A best threshold can be absent, or have a Pe of 0 that the logarithmic axis cannot show;
  // either way its marker is left out.
  if (gridBest && gridBest->Pe > 0) {
    GridBestSeries->AddPoint(gridBest->Threshold, gridBest->Pe, GridBestSeries->SeriesColor());
  }
  if (exactBest && exactBest->Pe > 0) {
    ExactBestSeries->AddPoint(exactBest->Threshold, exactBest->Pe, ExactBestSeries->SeriesColor());
  }
}

void TheoryPage::ApplyPalette(const ChartPalette& palette) {
  GridPeSeries->SetColour(palette.Sweep);
  ExactPeSeries->SetColour(palette.ExactCurve);
  GridBestSeries->SetColour(palette.Sweep);
  ExactBestSeries->SetColour(palette.ExactCurve);
}

void TheoryPage::ShowRun(const RunAgainstTheory& run) {
  // Worked out from the counts, not from MeanError. By the tooltip's formula, 0 errors in 100
  // pulses give 0 to 3.84/103.84 = 0.037, so an expected ratio of 0.01 still lies inside.
  const ConfidenceInterval interval = WilsonInterval(run.TotalErrors, run.PulseCount);
  // The ratios and the bounds in one notation: they are read against each other.
  const double compared[] = {run.MeanError, interval.Low, interval.High, run.ExpectedError};
  const Notation notation = ColumnNotation(compared);
  const auto show = [](QLabel* label, const QString& caption, const QString& shown,
                       const QString& full) {
    ShowValueText(*label, caption + shown, caption + full);
  };
  show(LabelSimulatedError, QStringLiteral("Simulated error ratio = "),
       ReadableToStr(run.MeanError, notation), FloatToStr(run.MeanError));
  show(LabelInterval, QStringLiteral("95 % interval = "),
       ReadableIntervalToStr(interval.Low, interval.High, notation), FullInterval(interval));
  show(LabelExpectedError, QStringLiteral("Expected error ratio = "),
       ReadableToStr(run.ExpectedError, notation), FloatToStr(run.ExpectedError));
  // Compares the unrounded numbers, so the answer can differ from what the four digits on the
  // labels suggest when the expected ratio lies close to a bound.
  SetCaption(LabelTheoryInside, QStringLiteral("Theory inside the interval: ") +
                                    (Holds(interval, run.ExpectedError) ? QStringLiteral("yes")
                                                                        : QStringLiteral("no")));
  // Both ratios are needed; without them the label keeps the text it had. They get a notation of
  // their own, as they are compared with each other and not with the error ratios.
  if (run.SendAgainRatio && run.ExpectedSendAgainRatio) {
    const double ratios[] = {*run.SendAgainRatio, *run.ExpectedSendAgainRatio};
    const Notation ratioNotation = ColumnNotation(ratios);
    const QString text = QStringLiteral("Send-again ratio = %1 (expected %2)");
    ShowValueText(
        *LabelSendAgainRatio,
        text.arg(ReadableToStr(*run.SendAgainRatio, ratioNotation),
                 ReadableToStr(*run.ExpectedSendAgainRatio, ratioNotation)),
        text.arg(FloatToStr(*run.SendAgainRatio), FloatToStr(*run.ExpectedSendAgainRatio)));
  }
}

void TheoryPage::ShowSeed(std::uint64_t seed) {
  // QString::number writes plain digits without the locale's group separators, so the seed can be
  // typed into EditSeed as it stands.
  SetCaption(LabelLastSeed,
             QStringLiteral("Seed of the last generation = ") + QString::number(seed));
}

Chart* TheoryPage::AddSecondChart(const char* name, const QString& title) {
  // The second chart is given the first one's current height, so the pair stays level if
  // kChartHeight changes.
  return AddChartBeside(*TheoryChart, name, title, TheoryChart->height(), kMargin);
}

}  // namespace trelvane
