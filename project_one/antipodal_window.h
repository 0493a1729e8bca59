// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/window/exercise_window.h"
#include "project_one/core/antipodal_analysis.h"

#include <QLabel>

// The Project #1 exercise window: antipodal pulses +A and -A, the symmetric thresholds +G1 and
// -G1 and the send-again zone between them (AntipodalReceiver). The "System" page computes the
// error probabilities from the sampled densities; the "Simulation" page runs pulse trains and
// counts the send-again requests.
class TForm1 : public trelvane::ExerciseWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The defaults, then the threshold's handler once more, then the Simulation page's defaults.
  void FormCreate() override;
  // Writes Pe, MaxDistrValue and the seven result labels and, when drawing, the density chart:
  // the two densities, the region bars (green and gray from the +A density, gray and red from
  // the -A density) and the markers at +G1 and -G1.
  void CalculateErrors(bool draw, double mean, double std) override;

  QLabel* LabelADError = nullptr;
  QLabel* LabelMaxDistrValue = nullptr;
  QLabel* LabelOverLapedArea = nullptr;
  QLabel* LabelPQError = nullptr;
  QLabel* LabelPAError = nullptr;
  QLabel* LabelKError = nullptr;
  QLabel* LabelPAllError = nullptr;
  QLabel* Label12 = nullptr;  // "Send Again Requests = ..."

 protected:
  // "Send Again Requests = <n>" after a run.
  void ShowOwnResults(const trelvane::RunOutcome& outcome) override;

 private:
  // The formula of each result label and of each row of the Theory table, as tooltips.
  void AddFormulaTips();

  // Working storage of the analysis, reused by every call.
  trelvane::AntipodalAnalysis analysis_;
};
