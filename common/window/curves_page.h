// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/curve_plan.h"
#include "common/core/monte_carlo_point.h"
#include "common/core/snr_curve.h"
#include "common/ui/chart.h"
#include "common/ui/gauge.h"
#include "common/ui/palette.h"
#include "common/ui/spin_edit.h"
#include "common/window/curves_data.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trelvane {

// Whether reading options that are refused shows the reason: when the user asks for a curve, not
// when a page merely draws what it can on being shown.
enum class Refusal { Tell, Quiet };

// How many curves the page keeps for comparison; keeping one more drops the oldest.
inline constexpr int kMaxKeptCurves = 3;

// Where the two windows' Curves pages differ.
struct CurvesPageLook {
  QString FixedRuleCaption;  // the first threshold rule
  QString BestRuleCaption;   // the second
  bool SendAgain = false;    // the receiver sends again: a second line and its simulated points
};

// The "Curves" page both exercise windows share: the options of a Pe-against-SNR curve (or of
// Pe against Samples/Pulse at a fixed SNR), the exact curve as a line on a logarithmic axis (with
// the send-again ratio for a receiver that sends again) and the Monte-Carlo points with their
// Wilson 95 % intervals as error bars, the run's progress, seed and state. The page shows what the
// window hands it and computes nothing itself; the window runs the curve.
class CurvesPage : public QWidget {
  Q_OBJECT

 public:
  CurvesPage(const CurvesPageLook& look, int width);

  // The options as the controls stand: the SNR range converted in the default locale and
  // checked (SnrPoints), or against Samples/Pulse the fixed SNR (within kLowestSnrDb to
  // kHighestSnrDb) and the L of GainCurveSamples, the rule, the pulses per point and the error
  // stop. Returns nothing, with the message when told, when an edit read is empty or not a
  // number, a count not a whole number, the range gives no points or the fixed SNR is out of
  // bounds.
  std::optional<CurveOptions> ReadOptions(Refusal refusal = Refusal::Tell);

  // What the chart's x is from now on: the SNR ("Pe against SNR", as the page starts), or the
  // samples per pulse at the SNR fixedSnrDb. Changing it drops the last run and the kept curves,
  // which were drawn against the other x, and the simulated points as well.
  void ShowAxis(CurveAxis axis, double fixedSnrDb);
  // Draws the exact curve: error[i] (and sendAgain[i], for a receiver that sends again) at
  // x[i]; zeros have no place on the logarithmic axis and are left out.
  void ShowExactCurve(std::span<const double> x, std::span<const double> error,
                      std::span<const double> sendAgain);
  void ClearSimulated();
  // Adds a simulated point: its error ratio with its 95 % interval as a circle (a plain point) or
  // a square (an importance-sampled one), or for a point without errors its upper bound as a
  // triangle pointing down; and the send-again ratio's, on a page that has it (left out without
  // requests).
  void AddSimulatedPoint(double x, const CurvePointEstimate& estimate);
  // The simulated points belong to settings other than the curve's from now on: they become the
  // last run's, drawn faded as "Last run (other settings)" until ClearLastRun. Nothing when
  // there are none, so that the last run stays.
  void SetSimulatedAside();
  void ClearLastRun();
  // Keeps the exact Pe curve and the simulated points as a faded reference named after
  // `settings`; beyond kMaxKeptCurves the oldest goes. Nothing without a curve.
  void KeepCurve(const QString& settings);
  const CurvePoints& SimulatedPoints() const { return simulated_; }
  const CurvePoints& LastRunPoints() const { return lastRun_; }
  // What the Curves chart's "Save data as CSV..." writes (CurvesCsvTable): the exact curves and
  // the kept ones, then every point of the run, of the last run and of each kept curve.
  CsvTable DataTable() const;
  void ShowProgress(int percent);
  // The page's own chart drawn in `palette`, what it shows kept.
  void ApplyPalette(const ChartPalette& palette);
  // "Seed of the last run = <seed>".
  void ShowRunSeed(std::uint64_t seed);
  void ShowStatus(const QString& text);
  // While a run goes on only "Cancel" can be pressed; otherwise everything but "Cancel". The
  // focus held by a control that is disabled moves to the button that can be pressed now.
  void SetRunning(bool running);

  // A second chart beside the curve, which then takes the left half, `height` pixels tall from
  // the curve's top: for a window's own picture.
  Chart* AddSecondChart(const char* name, const QString& title, int height);

  QGroupBox* GroupBoxCurve = nullptr;  // "Pe against SNR"
  QLineEdit* EditFromDb = nullptr;
  QLineEdit* EditToDb = nullptr;
  QLineEdit* EditStepDb = nullptr;
  SpinEdit* SpinEditPulses = nullptr;
  QRadioButton* RadioFixedG1 = nullptr;
  QRadioButton* RadioBestG1 = nullptr;
  QCheckBox* CheckBoxErrorStop = nullptr;
  SpinEdit* SpinEditErrorStop = nullptr;
  QRadioButton* RadioPlain = nullptr;           // "Plain Monte-Carlo", as the page starts
  QRadioButton* RadioImportance = nullptr;      // "Importance sampling"
  QCheckBox* CheckBoxPrecisionStop = nullptr;   // "Stop a point at" ... "% relative error"
  QLineEdit* EditRelativeError = nullptr;       // the percentage, 10 as the page starts
  QRadioButton* RadioAgainstSnr = nullptr;      // "Against SNR", the page's first curve
  QRadioButton* RadioAgainstSamples = nullptr;  // "Against Samples/Pulse"
  QLineEdit* EditFixedSnrDb = nullptr;          // "SNR (dB) :" of the Samples/Pulse curve
  QLabel* LabelGainLaw = nullptr;               // the square-root law of the averaged noise
  QPushButton* DrawCurveBtn = nullptr;
  QPushButton* RunCurveBtn = nullptr;
  QPushButton* CancelCurveBtn = nullptr;
  QPushButton* KeepCurveBtn = nullptr;  // "Keep this curve"
  Gauge* CurveGauge = nullptr;
  QLabel* LabelRunSeed = nullptr;
  QLabel* LabelCurveStatus = nullptr;

  Chart* CurveChart = nullptr;  // "Pe against SNR"
  ChartSeries* ExactErrorSeries = nullptr;
  ChartSeries* ExactSendAgainSeries = nullptr;  // a receiver that sends again only
  ChartSeries* SimulatedErrorSeries = nullptr;
  ChartSeries* SimulatedSendAgainSeries = nullptr;   // a receiver that sends again only
  ChartSeries* ImportanceErrorSeries = nullptr;      // "Importance-sampled Pe"
  ChartSeries* ImportanceSendAgainSeries = nullptr;  // a receiver that sends again only
  ChartSeries* ErrorBoundSeries = nullptr;           // "Pe upper bound (no error)"
  ChartSeries* LastRunErrorSeries = nullptr;         // "Last run (other settings)"
  ChartSeries* LastRunSendAgainSeries = nullptr;     // a receiver that sends again only
  // The kept curves, newest first: the exact Pe and the points of each.
  std::array<ChartSeries*, kMaxKeptCurves> KeptExactSeries{};
  std::array<ChartSeries*, kMaxKeptCurves> KeptPointSeries{};

 private:
  struct KeptCurve {
    QString Settings;
    std::vector<ChartPoint> Exact;
    CurvePoints Points;
  };

  // Draws the error ratios of `points` (or their send-again ratios) into `series`.
  static void DrawPoints(ChartSeries& series, const CurvePoints& points, bool sendAgain,
                         QColor colour);
  void DrawLastRun();
  void DrawKeptCurves();

  CurveAxis axis_ = CurveAxis::Snr;
  CurvePoints simulated_;
  CurvePoints lastRun_;
  std::vector<KeptCurve> kept_;  // newest first
};

}  // namespace trelvane
