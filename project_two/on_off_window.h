// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/window/exercise_window.h"
#include "project_two/core/on_off_analysis.h"
#include "project_two/neyman_pearson_panel.h"

#include <QCheckBox>
#include <QLabel>

#include <array>
#include <optional>
#include <vector>

// The Project #2 exercise window: on-off pulses A and 0 with the prior probabilities P1 and P2
// and one threshold G1, which may be negative (OnOffReceiver). The "System" page computes the
// error probabilities from the sampled densities; the "Simulation" page runs pulse trains with a
// chosen prior and shows the priors the generation realised. Its own charts are the
// prior-weighted densities on the Theory page and the ROC on the Curves page
// (on_off_window_charts.cpp).
class TForm2 : public trelvane::ExerciseWindow {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The defaults (the threshold's handler runs only if the G1 bar moves), then the Simulation
  // page's defaults.
  void FormCreate() override;
  // Writes Pe, MaxDistrValue and the four result labels and, when drawing, the density chart:
  // the two densities, the region bars (green from the A density, red from the 0 density) and
  // the marker at G1.
  void CalculateErrors(bool draw, double mean, double std) override;

  // P1S = position / 100, written into "P1=" and "P2=" (1 - P1S); nothing is regenerated.
  void TrackBarPithSChange();

  QLabel* LabelMaxDistrValue = nullptr;
  QLabel* LabelPE0Error = nullptr;
  QLabel* LabelPE1Error = nullptr;
  QLabel* LabelPAllError = nullptr;
  QLabel* Label7 = nullptr;  // "P1=..."
  trelvane::TrackBar* TrackBarPithS = nullptr;
  QLabel* Label15 = nullptr;  // "P2=..."
  QLabel* Label8 = nullptr;   // "Real P1 = <share> (<count>)"
  QLabel* Label14 = nullptr;  // "Real P2 = <share> (<count>)"

  // The "Theory" page's prior-weighted densities.
  trelvane::Chart* WeightedChart = nullptr;
  trelvane::ChartSeries* WeightedPulseSeries = nullptr;  // P1 f1(x)
  trelvane::ChartSeries* WeightedZeroSeries = nullptr;   // P2 f0(x)
  trelvane::ChartSeries* ThresholdSeries = nullptr;      // G1
  trelvane::ChartSeries* MapThresholdSeries = nullptr;   // the MAP threshold

  // The "Curves" page's ROC.
  trelvane::Chart* RocChart = nullptr;
  trelvane::ChartSeries* RocSeries = nullptr;  // at the System page's SNR
  // At the SNRs kOtherSnrChangesDb away, in that order; empty while "Other SNRs" is unchecked.
  std::vector<trelvane::ChartSeries*> OtherSnrRocSeries;
  trelvane::ChartSeries* RocG1Series = nullptr;   // the operating point of G1
  trelvane::ChartSeries* RocMapSeries = nullptr;  // the operating point of the MAP threshold
  QCheckBox* CheckBoxOtherSnrs = nullptr;
  // The Neyman-Pearson view below the ROC, at the Simulation page's settings: its point on the
  // ROC of those settings, which is drawn too where it is not the System page's.
  trelvane::NeymanPearsonPanel* NeymanPearson = nullptr;
  trelvane::ChartSeries* SimulationRocSeries = nullptr;
  trelvane::ChartSeries* NeymanPearsonSeries = nullptr;

  // The SNR changes of the other ROCs, in dB.
  static constexpr std::array<double, 4> kOtherSnrChangesDb{6, 3, -3, -6};

 protected:
  // The prior, after the three edits and before the samples-per-pulse bound.
  void ReadOwnOptions() override;
  // "Real P1 = ..." and "Real P2 = ..." for the pulses a generation or a run drew.
  void ShowOwnResults(const trelvane::RunOutcome& outcome) override;
  // On the Theory page the prior-weighted densities P1 f1 and P2 f0 with the threshold and the
  // MAP threshold, where they cross; on the Curves page the ROC for the System page's Mean and
  // Std (OnOffRoc) with the operating points of G1 and of the MAP threshold for P1 and P2 marked
  // where it exists, and, while "Other SNRs" is checked, the ROCs at 6 and 3 dB above and below;
  // below it the Neyman-Pearson view (ShowNeymanPearson).
  void ShowOwnCharts(const QWidget* page) override;
  void ApplyPaletteToOwnCharts(const trelvane::ChartPalette& palette) override;

 private:
  // The formula of each result label and of each row of the Theory table, as tooltips.
  void AddFormulaTips();

  // The Theory page's chart beside "Pe against G1".
  void BuildWeightedChart();
  // The Curves page's ROC chart beside the curve, and its check box.
  void BuildRocChart();
  void DrawWeightedDensities();
  void DrawRocs();
  // The Simulation page's settings as its fields stand, read without a message; nothing while
  // an edit does not convert.
  std::optional<trelvane::ReceiverSettings> SimulationPageSettings() const;
  // The Neyman-Pearson labels and point at the rate typed and the Simulation page's settings;
  // `tell`: a rate that does not convert gets its message (the user has just typed it).
  void ShowNeymanPearson(bool tell);

  // Working storage of the analysis, reused by every call.
  trelvane::OnOffAnalysis analysis_;
};
