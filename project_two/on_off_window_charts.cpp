// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Project #2 window's own charts: the prior-weighted densities on the "Theory" page and the
// ROC with the Neyman-Pearson view on the "Curves" page.
#include "common/core/gaussian_tail.h"
#include "common/core/snr_curve.h"
#include "common/ui/active_palette.h"
#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"
#include "project_two/core/neyman_pearson.h"
#include "project_two/core/on_off_roc.h"
#include "project_two/core/on_off_theory.h"
#include "project_two/on_off_window.h"

#include <algorithm>
#include <cmath>

using namespace trelvane;

namespace {

// The weighted densities are drawn over 4 deviations beyond both pulses, in this many steps.
constexpr int kDensitySteps = 400;
constexpr double kDensityReach = 4;

// The ROC's threshold sweep: enough steps for a smooth curve across half the page.
constexpr int kRocSteps = 400;

// The Neyman-Pearson view's height below the ROC's check box.
constexpr int kNeymanPearsonHeight = 118;

void DrawRoc(ChartSeries& series, double mean, double std) {
  series.Clear();
  for (const RocPoint& point : OnOffRoc(mean, std, kRocSteps)) {
    series.AddPoint(point.FalseAlarm, point.Detection, series.SeriesColor());
  }
}

}  // namespace

void TForm2::BuildWeightedChart() {
  WeightedChart =
      TabSheet3->AddSecondChart("WeightedChart", QStringLiteral("P1 f1(x) and P2 f0(x)"));
  WeightedChart->LeftAxis().SetAutomatic(true);
  WeightedChart->SetAxisTitles(QStringLiteral("Weighted density"), QStringLiteral("x"));
  // Above the plot: the densities' peaks and the threshold lines can stand anywhere in it.
  WeightedChart->SetLegendVisible(true);
  WeightedChart->SetLegendAbovePlot();
  const ChartPalette& palette = ActiveChartPalette();
  WeightedPulseSeries = WeightedChart->AddSeries(SeriesKind::FastLine, palette.UpperPulse, 2,
                                                 QStringLiteral("P1 f1(x)"));
  WeightedZeroSeries = WeightedChart->AddSeries(SeriesKind::FastLine, palette.LowerPulse, 2,
                                                QStringLiteral("P2 f0(x)"));
  ThresholdSeries =
      WeightedChart->AddSeries(SeriesKind::Bar, palette.Threshold, 2, QStringLiteral("G1"));
  MapThresholdSeries = WeightedChart->AddSeries(SeriesKind::Bar, palette.BestThreshold, 2,
                                                QStringLiteral("MAP threshold"));
  // The priors can put the MAP threshold, and the track bar G1, beyond the densities' reach.
  ThresholdSeries->SetBeyondRangeLabel(ThresholdSeries->Name());
  MapThresholdSeries->SetBeyondRangeLabel(MapThresholdSeries->Name());
}

void TForm2::BuildRocChart() {
  // The curve's chart keeps the left half; the ROC takes the right one, with its check box and
  // the Neyman-Pearson view below it.
  constexpr int kCheckBoxRow = 22;
  const int height = TabSheet4->CurveChart->height() - kCheckBoxRow - kNeymanPearsonHeight;
  RocChart = TabSheet4->AddSecondChart("RocChart", QStringLiteral("ROC"), height);
  RocChart->SetAxisTitles(QStringLiteral("P(detection)"), QStringLiteral("P(false alarm)"));
  RocChart->BottomAxis().SetMaximum(1);
  RocChart->BottomAxis().SetMinimum(0);
  RocChart->LeftAxis().SetMaximum(1);
  RocChart->LeftAxis().SetMinimum(0);
  // The curves rise to the top left: the bottom right stays free for the legend.
  RocChart->SetLegendVisible(true, Qt::AlignBottom | Qt::AlignRight);
  const ChartPalette& palette = ActiveChartPalette();
  RocSeries =
      RocChart->AddSeries(SeriesKind::FastLine, palette.UpperPulse, 2, QStringLiteral("ROC"));
  // The same kind of curve at other settings: the ROC's colour, thinner.
  SimulationRocSeries = RocChart->AddSeries(SeriesKind::FastLine, palette.UpperPulse, 1,
                                            QStringLiteral("ROC, Simulation page"));
  for (std::size_t i = 0; i < kOtherSnrChangesDb.size(); ++i) {
    const double change = kOtherSnrChangesDb[i];
    const QString name = QStringLiteral("SNR %1 %2 dB")
                             .arg(change > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                             .arg(std::abs(change));
    OtherSnrRocSeries.push_back(
        RocChart->AddSeries(SeriesKind::FastLine, palette.OtherSnrs[i], 1, name));
  }
  RocG1Series = RocChart->AddSeries(SeriesKind::Marker, palette.Threshold, 2, QStringLiteral("G1"));
  RocMapSeries = RocChart->AddSeries(SeriesKind::Marker, palette.BestThreshold, 2,
                                     QStringLiteral("MAP threshold"));
  // A chart of eight colours has none left that every eye tells apart from them: the point of
  // the false alarm rate is told by its shape, a filled diamond in the colour of the G1 marker.
  NeymanPearsonSeries = RocChart->AddSeries(SeriesKind::Diamond, palette.Threshold, 2,
                                            QStringLiteral("False alarm rate"));

  CheckBoxOtherSnrs =
      new QCheckBox(QStringLiteral("Other SNRs: 3 dB and 6 dB above and below"), TabSheet4);
  CheckBoxOtherSnrs->setObjectName(QStringLiteral("CheckBoxOtherSnrs"));
  CheckBoxOtherSnrs->move(RocChart->x(), RocChart->geometry().bottom() + 4);
  CheckBoxOtherSnrs->adjustSize();

  const int panelTop = RocChart->geometry().bottom() + kCheckBoxRow + 2;
  NeymanPearson = new NeymanPearsonPanel(
      TabSheet4, QRect(RocChart->x(), panelTop, RocChart->width(), kNeymanPearsonHeight - 4));
}

void TForm2::ShowOwnCharts(const QWidget* page) {
  if (page == TabSheet3) DrawWeightedDensities();
  if (page == TabSheet4) DrawRocs();
}

void TForm2::DrawWeightedDensities() {
  const std::optional<ThresholdPe> map = MapOnOffThreshold(Mean, Std, P1, P2);
  WeightedPulseSeries->Clear();
  WeightedZeroSeries->Clear();
  ThresholdSeries->Clear();
  MapThresholdSeries->Clear();
  const double from = std::min(0.0, Mean) - kDensityReach * Std;
  const double to = std::max(0.0, Mean) + kDensityReach * Std;
  double highest = 0;
  for (int i = 0; i <= kDensitySteps; ++i) {
    const double x = from + (to - from) * i / kDensitySteps;
    const double pulse = P1 * NormalDensity(x, Mean, Std);
    const double zero = P2 * NormalDensity(x, 0, Std);
    WeightedPulseSeries->AddPoint(x, pulse, WeightedPulseSeries->SeriesColor());
    WeightedZeroSeries->AddPoint(x, zero, WeightedZeroSeries->SeriesColor());
    highest = std::max({highest, pulse, zero});
  }
  // The picture keeps to the densities; a threshold beyond them is shown at its end.
  WeightedChart->BottomAxis().SetRange(from, to);
  // The thresholds as bars across the densities' height.
  ThresholdSeries->AddPoint(G1, highest, ThresholdSeries->SeriesColor());
  if (map) MapThresholdSeries->AddPoint(map->Threshold, highest, MapThresholdSeries->SeriesColor());
}

void TForm2::DrawRocs() {
  DrawRoc(*RocSeries, Mean, Std);
  for (std::size_t i = 0; i < kOtherSnrChangesDb.size(); ++i) {
    ChartSeries& series = *OtherSnrRocSeries[i];
    if (CheckBoxOtherSnrs->isChecked()) {
      DrawRoc(series, Mean, DeviationAtSnrChange(Std, kOtherSnrChangesDb[i]));
    } else {
      series.Clear();
    }
  }
  RocG1Series->Clear();
  const RocPoint atG1 = OnOffRocPoint(Mean, Std, G1);
  RocG1Series->AddPoint(atG1.FalseAlarm, atG1.Detection, RocG1Series->SeriesColor());
  RocMapSeries->Clear();
  if (const std::optional<ThresholdPe> map = MapOnOffThreshold(Mean, Std, P1, P2)) {
    const RocPoint atMap = OnOffRocPoint(Mean, Std, map->Threshold);
    RocMapSeries->AddPoint(atMap.FalseAlarm, atMap.Detection, RocMapSeries->SeriesColor());
  }
  ShowNeymanPearson(false);
}

std::optional<ReceiverSettings> TForm2::SimulationPageSettings() const {
  const std::optional<double> mean = StrToFloat(EditMeanS->text());
  const std::optional<double> deviation = StrToFloat(EditStdS->text());
  if (!mean || !deviation) return std::nullopt;
  return ReceiverSettings{
      .PulseValue = SpinEditPulseValue->Value(),
      .MeanS = *mean,
      .StdS = *deviation,
      // A run never averages more samples than a pulse has.
      .SamplesPerPulse = std::min(SpinEditSamplesPerPulse->Value(), SpinEditPulseLenght->Value())};
}

void TForm2::ShowNeymanPearson(bool tell) {
  SimulationRocSeries->Clear();
  NeymanPearsonSeries->Clear();
  const std::optional<double> rate = NeymanPearson->ReadRate(tell);
  const std::optional<ReceiverSettings> settings = SimulationPageSettings();
  const std::optional<NeymanPearsonPoint> point =
      rate && settings ? NeymanPearsonAt(*settings, *rate) : std::nullopt;
  NeymanPearson->ShowPoint(point);
  if (!point) return;
  NeymanPearsonSeries->AddPoint(*rate, point->Detection, NeymanPearsonSeries->SeriesColor());
  // A ROC depends on d' alone: the System page's is A / s. The point lies on the ROC drawn when
  // the two agree; otherwise the ROC of the Simulation page's settings is drawn for it.
  const double systemSensitivity = Mean / Std;
  if (std::abs(point->Sensitivity - systemSensitivity) > 1e-12 * std::abs(systemSensitivity)) {
    DrawRoc(*SimulationRocSeries, point->Sensitivity, 1);
  }
}

void TForm2::ApplyPaletteToOwnCharts(const ChartPalette& palette) {
  WeightedPulseSeries->SetColour(palette.UpperPulse);
  WeightedZeroSeries->SetColour(palette.LowerPulse);
  ThresholdSeries->SetColour(palette.Threshold);
  MapThresholdSeries->SetColour(palette.BestThreshold);
  RocSeries->SetColour(palette.UpperPulse);
  for (std::size_t i = 0; i < OtherSnrRocSeries.size(); ++i) {
    OtherSnrRocSeries[i]->SetColour(palette.OtherSnrs.at(i));
  }
  RocG1Series->SetColour(palette.Threshold);
  RocMapSeries->SetColour(palette.BestThreshold);
  SimulationRocSeries->SetColour(palette.UpperPulse);
  NeymanPearsonSeries->SetColour(palette.Threshold);
}
