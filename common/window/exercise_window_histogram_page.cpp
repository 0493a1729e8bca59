// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Histogram" page both exercise windows share: what a "Simulate" run hands it.
#include "common/window/exercise_window.h"

namespace trelvane {

void ExerciseWindow::ShowHistogram(const ReceiverSettings& settings, const RunOutcome& outcome) {
  if (!outcome.Histogram) {
    TabSheet5->ShowNoRun();
    return;
  }
  TabSheet5->ShowRun(*outcome.Histogram, receiver_->ExactHistogram(settings));
}

}  // namespace trelvane
