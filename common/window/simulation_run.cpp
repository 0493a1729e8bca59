// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/simulation_run.h"

#include "common/core/pulse_train.h"
#include "common/core/vector_state.h"
#include "common/ui/message_box.h"
#include "common/window/simulation_options.h"

namespace trelvane {

void ShowOutOfMemory() { ShowMessage(kOutOfMemoryMessage); }

bool AcceptSampleCount(int numberOfSamples, int pulseLength) {
  const bool fits = SampleCountFits(numberOfSamples, pulseLength) &&
                    numberOfSamples >= pulseLength && numberOfSamples <= kMaxNumberOfSamples;
  if (!fits) ShowMessage(kSampleCountMessage);
  return fits;
}

void RunWithGauge(Gauge& gauge, const std::function<void(const ProgressCallback&)>& decide) {
  // Set while hidden, so that it does not paint; the one paint at 0 % follows the show.
  gauge.SetProgress(0);
  gauge.show();
  gauge.repaint();
  struct HideAtEnd {
    Gauge& Shown;
    ~HideAtEnd() { Shown.hide(); }
  } hideAtEnd{gauge};
  // Painting may leave the upper AVX state dirty, which slows every exp call of the resends
  // that follow several times over: clear it before the loop and after each repaint.
  ClearUpperVectorState();
  decide([&gauge](int percent) {
    gauge.SetProgress(percent);
    ClearUpperVectorState();
  });
}

}  // namespace trelvane
