// The Project #1 window's "Simulation" page: signal generation and detection with send-again
// requests.
#include "common/core/vector_state.h"
#include "common/ui/widgets.h"
#include "common/window/simulation_run.h"
#include "project_one/core/antipodal_detection.h"
#include "project_one/core/antipodal_signals.h"
#include "project_one/core/antipodal_theory.h"
#include "project_one/main_unit.h"

using namespace trelvane;

void TForm1::CreateSignals(bool draw, double mean, double deviation) {
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  if (draw) {
    MakeRoomForDrawing();
  } else {
    MakeRoomForTrain();
  }
  // A dirty upper AVX state, which GUI code may leave, slows the noise generator several times.
  ClearUpperVectorState();
  if (!draw) {
    // Nothing shows the noise of an undrawn generation, so it is never stored on its own.
    CreateAntipodalSignals(NumberOfSamples, PulseLength, PulseValue, mean, deviation, Signal,
                           Received);
    return;
  }
  CreateAntipodalSignals(NumberOfSamples, PulseLength, PulseValue, mean, deviation, Signal,
                         Received, Drawing());
  const double top = PulseValue + 1.0;
  DrawSignals(-top, top);
}

void TForm1::SimulationBtnClick() {
  if (!ReadSimulationOptions()) return;
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;
  GenerateWithSeed([this] {
    RunUnlessOutOfMemory([this] {
      MakeRoomForRun();
      // Generation without drawing and the decisions in one pass over memory: the same train,
      // resends and decisions as generating first and deciding afterwards, with the gauge up
      // throughout.
      AntipodalOutcome outcome;
      RunWithGauge(*Gauge1, [&](const ProgressCallback& progress) {
        outcome = SimulateAntipodal(NumberOfSamples, PulseLength, PulseValue, MeanS, StdS,
                                    SamplesPerPulse, G1S, Signal, Received, Decisions,
                                    Reconstructed, progress);
      });
      ApplyDetectionResult(outcome.Result);
      SetCaption(Label12, QStringLiteral("Send Again Requests = ") +
                              QString::number(outcome.SendAgainRequests));
      ShowRunAgainstTheory(outcome);
    });
  });
}

void TForm1::ShowRunAgainstTheory(const AntipodalOutcome& outcome) {
  const DetectionResult& result = outcome.Result;
  const AntipodalRunExpectation expected =
      ExpectedAntipodalRun({PulseValue, MeanS, StdS, G1S, SamplesPerPulse}, result.PulseCount);
  TabSheet3->ShowRun({.PulseCount = result.PulseCount,
                      .TotalErrors = result.TotalErrors,
                      .MeanError = result.MeanError,
                      .ExpectedError = expected.ErrorRatio,
                      .SendAgainRatio = static_cast<double>(outcome.SendAgainRequests) /
                                        static_cast<double>(result.PulseCount),
                      .ExpectedSendAgainRatio = expected.SendAgainRatio});
}
