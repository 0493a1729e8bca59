// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Theory" page both exercise windows share: the receiver's theory at the "System" page's
// point, and each "Simulate" run set against its expectation.
#include "common/window/exercise_window.h"

namespace trelvane {

void ExerciseWindow::ShowTheory() {
  const SystemTheory theory = receiver_->Theory({Mean, Std, G1, P1, P2});
  TabSheet3->ShowRows(theory.Rows);
  TabSheet3->ShowCurves(theory.GridSweep, theory.ExactPe, theory.GridBest, theory.ExactBest);
  ShowOwnCharts(TabSheet3);
}

void ExerciseWindow::ShowRunAgainstTheory(const ReceiverSettings& settings,
                                          const RunOutcome& outcome) {
  const DetectionResult& result = outcome.Result;
  const RunExpectation expected = receiver_->Expect(settings, outcome);
  RunAgainstTheory run;
  run.PulseCount = result.PulseCount;
  run.TotalErrors = result.TotalErrors;
  run.MeanError = result.MeanError;
  run.ExpectedError = expected.ErrorRatio;
  if (outcome.SendAgainRequests) {
    run.SendAgainRatio =
        static_cast<double>(*outcome.SendAgainRequests) / static_cast<double>(result.PulseCount);
  }
  run.ExpectedSendAgainRatio = expected.SendAgainRatio;
  TabSheet3->ShowRun(run);
}

}  // namespace trelvane
