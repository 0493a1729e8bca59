// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/pulse_detection.h"
#include "common/ui/gauge.h"

#include <QString>

#include <functional>
#include <new>

// What a "Simulate" or "Draw Signals" click of either window checks and shows while it runs.
namespace trelvane {

// The message of a train that does not split into whole pulses (51 characters).
inline const QString kSampleCountMessage =
    QStringLiteral("\"Number Of Samples\" mod \"Pulse Length\" must be zero");

// The message of a run that ran out of memory.
inline const QString kOutOfMemoryMessage = QStringLiteral("Out of memory");

// Shows kOutOfMemoryMessage.
void ShowOutOfMemory();

// Runs `run` (a click's work after its options are read). When memory runs out inside it
// (std::bad_alloc), the run ends there with kOutOfMemoryMessage and the window goes on: what the
// run allocated is released as the exception unwinds it, and a run that sizes its arrays before
// writing anything (ExerciseWindow::MakeRoomForRun and friends) has then changed nothing. Returns
// false when the run ran out of memory.
template <class Run>
bool RunUnlessOutOfMemory(Run&& run) {
  try {
    run();
    return true;
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory();
    return false;
  }
}

// True when the train splits into at least one and at most kMaxNumberOfSamples samples of whole
// pulses; otherwise shows kSampleCountMessage and returns false. The entries keep the counts in
// their ranges; a pulse length below 1 or a train shorter than one pulse, which a run given its
// fields directly could still meet, is refused the same way, so that no division by zero or empty
// run can follow.
bool AcceptSampleCount(int numberOfSamples, int pulseLength);

// Shows the gauge at 0 % (painted at once: the run holds the event loop), runs `decide` with a
// progress callback that moves the gauge, and hides the gauge again, also when `decide` throws.
// The gauge repaints only when its percentage changes, so a run paints it at most 101 times.
void RunWithGauge(Gauge& gauge, const std::function<void(const ProgressCallback&)>& decide);

}  // namespace trelvane
