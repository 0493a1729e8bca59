// The Project #2 window's "Curves" page: Pe of the on-off receiver against SNR, and its ROC.
#include "common/core/snr_curve.h"
#include "common/ui/widgets.h"
#include "project_two/core/on_off_curves.h"
#include "project_two/core/on_off_monte_carlo.h"
#include "project_two/core/on_off_roc.h"
#include "project_two/core/on_off_theory.h"
#include "project_two/unit2.h"

using namespace trelvane;

namespace {

// The ROC's threshold sweep: enough steps for a smooth curve across half the page.
constexpr int kRocSteps = 400;

// Clearing first makes a redraw replace the curve instead of extending it. The false alarm
// probability is the horizontal coordinate, the detection probability the vertical one.
void DrawRoc(ChartSeries& series, double mean, double std) {
  series.Clear();
  for (const RocPoint& point : OnOffRoc(mean, std, kRocSteps)) {
    series.AddPoint(point.FalseAlarm, point.Detection, series.SeriesColor());
  }
}

}  // namespace

CurvePlan TForm2::PlanCurve(const CurveOptions& options) {
  const SimulationSettings page{PulseValue, MeanS, StdS, G1S, SamplesPerPulse};
  const OnOffCurveRule rule = options.Rule == CurveThresholdRule::Best
                                  ? OnOffCurveRule::MapAtEachSnr
                                  : OnOffCurveRule::FixedG1;
  const std::vector<OnOffCurvePoint> curve = OnOffCurve(page, P1S, rule, options.SnrDb);
  CurvePlan plan;
  // The four lists grow together, so one index means the same SNR in each of them.
  for (const OnOffCurvePoint& point : curve) {
    plan.SnrDb.push_back(point.SnrDb);
    plan.Thresholds.push_back(point.Settings.G1S);
    plan.ExactError.push_back(point.ExpectedError);
    plan.Points.push_back(OnOffMonteCarloPoint(MonteCarloSettingsOf(point), options.PulsesPerPoint,
                                               options.ErrorLimit, 0));
  }
  // The subtraction is unsigned and relies on the curve having at most one point per requested
  // SNR: 10 requested and 8 returned give 2.
  plan.LeftOut = options.SnrDb.size() - curve.size();
  return plan;
}

void TForm2::ShowSystemPageCurves() {
  DrawRoc(*RocSeries, Mean, Std);
  for (std::size_t i = 0; i < kOtherSnrChangesDb.size(); ++i) {
    ChartSeries& series = *OtherSnrRocSeries[i];
    if (CheckBoxOtherSnrs->isChecked()) {
      // The pulse amplitude stays fixed and the SNR change is put into the deviation alone.
      DrawRoc(series, Mean, DeviationAtSnrChange(Std, kOtherSnrChangesDb[i]));
    } else {
      series.Clear();
    }
  }
  // The marker uses the same Mean and Std as the main ROC, so it lies on that curve.
  RocG1Series->Clear();
  const RocPoint atG1 = OnOffRocPoint(Mean, Std, G1);
  RocG1Series->AddPoint(atG1.FalseAlarm, atG1.Detection, kClBlack);
  RocMapSeries->Clear();
  // Cleared beforehand, so no old marker remains when there is no MAP threshold. The priors move
  // this marker only, not the curves.
  if (const std::optional<ThresholdPe> map = MapOnOffThreshold(Mean, Std, P1, P2)) {
    const RocPoint atMap = OnOffRocPoint(Mean, Std, map->Threshold);
    RocMapSeries->AddPoint(atMap.FalseAlarm, atMap.Detection, kClBlue);
  }
}
