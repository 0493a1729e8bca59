// The Project #2 window's "Simulation" page: the prior bar, signal generation with the realised
// priors, and detection against the single threshold.
#include "common/core/vector_state.h"
#include "common/ui/locale_number.h"
#include "common/ui/widgets.h"
#include "common/window/simulation_run.h"
#include "project_two/core/on_off_detection.h"
#include "project_two/core/on_off_theory.h"
#include "project_two/unit2.h"

using namespace trelvane;

void TForm2::TrackBarPithSChange() {
  P1S = TrackBarPithS->Position() / 100.0;
  SetCaption(Label7, QStringLiteral("P1=") + FloatToStr(P1S));
  SetCaption(Label15, QStringLiteral("P2=") + FloatToStr(1 - P1S));
}

void TForm2::ReadOwnOptions() { P1S = TrackBarPithS->Position() / 100.0; }

void TForm2::CreateSignals(bool draw, double mean, double deviation) {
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
    WriteRealPriors(CreateOnOffSignals(NumberOfSamples, PulseLength, PulseValue, P1S, mean,
                                       deviation, Signal, Received));
    return;
  }
  WriteRealPriors(CreateOnOffSignals(NumberOfSamples, PulseLength, PulseValue, P1S, mean, deviation,
                                     Signal, Received, Drawing()));
  DrawSignals(-1, PulseValue + 1.0);
}

void TForm2::WriteRealPriors(const PulseCounts& counts) {
  const double ratio = static_cast<double>(counts.Ones) / (counts.Ones + counts.Zeros);
  SetCaption(Label8, QStringLiteral("Real P1 = %1 (%2)").arg(FloatToStr(ratio)).arg(counts.Ones));
  SetCaption(Label14,
             QStringLiteral("Real P2 = %1 (%2)").arg(FloatToStr(1 - ratio)).arg(counts.Zeros));
}

void TForm2::SimulationBtnClick() {
  if (!ReadSimulationOptions()) return;
  if (!AcceptSampleCount(NumberOfSamples, PulseLength)) return;

  GenerateWithSeed([this] {
    RunUnlessOutOfMemory([this] {
      MakeRoomForRun();
      // Generation without drawing and the decisions in one pass over memory: the same train,
      // counts and decisions as generating first and deciding afterwards, with the gauge up
      // throughout.
      OnOffOutcome outcome;
      RunWithGauge(*Gauge1, [&](const ProgressCallback& progress) {
        outcome = SimulateOnOff(NumberOfSamples, PulseLength, PulseValue, P1S, MeanS, StdS,
                                SamplesPerPulse, G1S, Signal, Received, Decisions, Reconstructed,
                                progress);
      });
      WriteRealPriors(outcome.Counts);
      ApplyDetectionResult(outcome.Result);
      ShowRunAgainstTheory(outcome);
    });
  });
}

void TForm2::ShowRunAgainstTheory(const OnOffOutcome& outcome) {
  const DetectionResult& result = outcome.Result;
  RunAgainstTheory run;
  run.PulseCount = result.PulseCount;
  run.TotalErrors = result.TotalErrors;
  run.MeanError = result.MeanError;
  run.ExpectedError =
      ExpectedOnOffErrorRatio({PulseValue, MeanS, StdS, G1S, SamplesPerPulse}, outcome.Counts);
  TabSheet3->ShowRun(run);
}
