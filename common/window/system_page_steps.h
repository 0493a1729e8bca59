#pragma once

// The steps of the "System" page's handlers that both exercise windows take the same way,
// written over their shared vocabulary (Mean, Std, G1, P1, P2, Pe, CalculateErrors,
// TrackBarG1Change, ...). Each window's handler calls the step and adds what is its own.

#include "common/ui/locale_number.h"
#include "common/window/system_page.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <vector>

namespace trelvane {

// TrackBarStdChange: Std = position / 100, a drawing analysis, then "Std = <Std>".
template <class Form>
void ApplyStdBar(Form& form) {
  form.Std = form.TrackBarStd->Position() / 100.0;
  form.CalculateErrors(true, form.Mean, form.Std);
  form.LabelStd->setText(QStringLiteral("Std = ") + FloatToStr(form.Std));
}

// TrackBarMeanChange: Mean = position / 100, a drawing analysis, then "Mean = <Mean>".
template <class Form>
void ApplyMeanBar(Form& form) {
  form.Mean = form.TrackBarMean->Position() / 100.0;
  form.CalculateErrors(true, form.Mean, form.Std);
  form.LabelMean->setText(QStringLiteral("Mean = ") + FloatToStr(form.Mean));
}

// TrackBarG1Change: G1 = position / 10, "G1 = <G1>", then a drawing analysis (the label first,
// unlike Std and Mean).
template <class Form>
void ApplyG1Bar(Form& form) {
  form.G1 = form.TrackBarG1->Position() / 10.0;
  form.LabelG1->setText(QStringLiteral("G1 = ") + FloatToStr(form.G1));
  form.CalculateErrors(true, form.Mean, form.Std);
}

// The part of TrackBarPithChange both windows share: P1 = position / 100, P2 = 1 - P1 and
// "P(1) = <P1> , P(2) = <P2>". Whether the priors feed the analysis is the window's own affair.
template <class Form>
void ApplyPriorBar(Form& form) {
  form.P1 = form.TrackBarPith->Position() / 100.0;
  form.P2 = 1 - form.P1;
  form.LabelPith->setText(QStringLiteral("P(1) = ") + FloatToStr(form.P1) +
                          QStringLiteral(" , P(2) = ") + FloatToStr(form.P2));
}

// The defaults of a "System" page that differ between the windows: the amplitude and the
// threshold. Std is 1.41 and P1 = P2 = 0.5 in both.
struct SystemDefaults {
  double mean = 0;
  double g1 = 0;
};

// FormCreate's steps on the "System" page: the page in front, "Min Value = -", the fields at
// their defaults, then the bars moved in the order G1, Std, Mean, P(1)/P(2), zoom (a bar that
// really moves runs its handler here, with the fields already at their defaults), the density
// chart shown from -15 to 15, and one drawing analysis.
template <class Form>
void SetSystemDefaults(Form& form, const SystemDefaults& defaults) {
  form.PageControl1->setCurrentWidget(form.TabSheet1);
  form.LabelMinValue->setText(QStringLiteral("Min Value = -"));
  form.LabelMinValue->adjustSize();

  form.Mean = defaults.mean;
  form.Std = 1.41;
  form.P1 = 0.5;
  form.P2 = 0.5;
  form.G1 = defaults.g1;

  form.TrackBarG1->SetPosition(static_cast<int>(std::lround(defaults.g1 * 10)));
  form.TrackBarStd->SetPosition(141);
  form.TrackBarMean->SetPosition(static_cast<int>(std::lround(defaults.mean * 100)));
  form.TrackBarPith->SetPosition(50);
  form.TrackBarChartLeftAxisMax->SetPosition(15);

  // The maximum first: the zoom bar leaves a symmetric range of half-width at least 1.
  form.Chart2->BottomAxis().SetMaximum(15);
  form.Chart2->BottomAxis().SetMinimum(-15);
  form.CalculateErrors(true, form.Mean, form.Std);
}

// FormCreate's last steps, on the "Simulation" page: NumberOfSamples from SpinEditSamples as it
// stands (a reset re-reads it rather than going back to 10000), TrackBar1 at 500 (its handler
// runs only if it stood elsewhere) and the bar's position written into Label6.
template <class Form>
void SetSimulationDefaults(Form& form) {
  form.NumberOfSamples = form.SpinEditSamples->Value();
  form.TrackBar1->SetPosition(500);
  form.Label6->setText(QString::number(form.TrackBar1->Position()));
  form.Label6->adjustSize();
}

// PeBtnClick, the threshold sweep F(G1) over G1 = firstStep / 10 ... lastStep / 10: one
// analysis without drawing per threshold (the result labels follow every step, the bar, its
// label and the density chart do not), the list, the bars and the minimum, and finally G1 back
// at the bar's threshold through TrackBarG1Change.
template <class Form>
void SweepThreshold(Form& form, int firstStep, int lastStep) {
  ClearSweep(form.Sweep);
  const auto count = static_cast<std::size_t>(lastStep - firstStep + 1);
  std::vector<double> FG1Values(count);
  std::vector<double> thresholds(count);
  for (std::size_t i = 0; i < count; ++i) {
    form.G1 = (firstStep + static_cast<int>(i)) / 10.0;
    form.CalculateErrors(false, form.Mean, form.Std);
    FG1Values[i] = form.Pe;
    thresholds[i] = form.G1;
  }
  ShowSweep(form.Sweep, FG1Values, thresholds);
  form.G1 = form.TrackBarG1->Position() / 10.0;
  form.TrackBarG1Change();
}

}  // namespace trelvane
