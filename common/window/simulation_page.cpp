/*
 * Builds the widgets of a simulation page and carries out the steps that fill them. The Make
 * functions return structs of pointers to widgets created under the given page, and the later
 * steps reach those widgets only through the structs, so they must be built first. A generation
 * goes through AcceptSampleCount and DrawSignalCharts; a decision run goes through RunWithGauge,
 * and its result ends in WriteDetectionLabels. No state is kept here between calls.
 */
#include "common/window/simulation_page.h"

#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"
#include "common/core/vector_state.h"

#include <utility>

namespace trelvane {

namespace {

constexpr int kChartHeight = 112;
constexpr double kAxisLeft = -2;
constexpr double kInitialAxisRight = 500;

// The charts touch without overlapping: tops of 15, 127 and 239 are each one kChartHeight of 112
// apart, and the last ends at 351, just above the zoom bar at 353.
Chart* MakeSignalChart(QWidget* group, const char* name, const QString& title, int top, int width) {
  auto* chart = new Chart(group);
  chart->setObjectName(QString::fromLatin1(name));
  chart->setAccessibleName(title);
  chart->setGeometry(2, top, width, kChartHeight);
  chart->SetTitle(title);
  chart->SetGridVisible(false);
  // The maximum first: from the initial 0..1 the minimum can then go below 0.
  chart->BottomAxis().SetMaximum(kInitialAxisRight);
  // Sample 0 is drawn at x = 0, so a left edge of -2 leaves a small gap before it.
  // ZoomSignalCharts never changes this edge.
  chart->BottomAxis().SetMinimum(kAxisLeft);
  return chart;
}

}  // namespace

SignalCharts MakeSignalCharts(QWidget* page, int width) {
  SignalCharts charts;
  charts.GroupBox4 = MakeGroupBox(page, "GroupBox4", QString(), QRect(0, 0, width, 378));
  const int chartWidth = width - 4;
  charts.Chart5 =
      MakeSignalChart(charts.GroupBox4, "Chart5", QStringLiteral("Signal"), 15, chartWidth);
  charts.Chart3 =
      MakeSignalChart(charts.GroupBox4, "Chart3", QStringLiteral("Noise"), 127, chartWidth);
  charts.Chart4 = MakeSignalChart(charts.GroupBox4, "Chart4", QStringLiteral("Signal + Noise"), 239,
                                  chartWidth);
  // A provisional range, replaced by DrawSignalCharts at each drawing; the other two charts scale
  // themselves.
  charts.Chart5->LeftAxis().SetMaximum(846);
  charts.Chart5->LeftAxis().SetMinimum(0);
  charts.Chart3->LeftAxis().SetAutomatic(true);
  charts.Chart4->LeftAxis().SetAutomatic(true);
  charts.BarSeries3 = charts.Chart5->AddSampleSeries(kClBlue);
  charts.BarSeries1 = charts.Chart3->AddSampleSeries(kClRed);
  charts.BarSeries2 = charts.Chart4->AddSampleSeries(kClBlack);

  // The starting position 500 equals kInitialAxisRight, so bar and axes agree before the bar is
  // first moved. Change both together.
  charts.TrackBar1 = new TrackBar(charts.GroupBox4, 10, 10000, 500);
  charts.TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  charts.TrackBar1->setAccessibleName(QStringLiteral("Zoom"));
  charts.TrackBar1->setGeometry(32, 353, 529, 16);
  charts.TrackBar1->setPageStep(10);
  charts.TrackBar1->setSingleStep(1);
  charts.TrackBar1->setTickPosition(QSlider::NoTicks);
  charts.Label6 = MakeLabel(charts.GroupBox4, "Label6", QString(), 580, 355);
  return charts;
}

// Only the right edges move, so all three charts keep showing the same stretch of samples. At
// position 40, for example, samples 0 to 40 are in range.
void ZoomSignalCharts(const SignalCharts& charts) {
  const int position = charts.TrackBar1->Position();
  charts.Chart3->BottomAxis().SetMaximum(position);
  charts.Chart4->BottomAxis().SetMaximum(position);
  charts.Chart5->BottomAxis().SetMaximum(position);
  SetCaption(charts.Label6, QString::number(position));
}

void DrawSignalCharts(const SignalCharts& charts, double signalBottom, double signalTop,
                      std::vector<double> noise, const std::vector<double>& signal,
                      const std::vector<double>& received) {
  // Going from -20..30 to 0..5 shows why this order works: 5 is still above the old minimum -20,
  // and then 0 is below 5.
  charts.Chart5->LeftAxis().SetMaximum(signalTop);
  charts.Chart5->LeftAxis().SetMinimum(signalBottom);
  charts.BarSeries1->Clear();
  charts.BarSeries2->Clear();
  charts.BarSeries3->Clear();
  charts.BarSeries1->AssignSamples(std::move(noise));
  charts.BarSeries3->AssignSamples(signal);
  charts.BarSeries2->AssignSamples(received);
}

// The three tests share one message. The second matters for a count of 0: with a pulse length of
// 10 it divides evenly, yet 0 >= 10 fails and the train is refused.
bool AcceptSampleCount(int numberOfSamples, int pulseLength) {
  const bool fits = SampleCountFits(numberOfSamples, pulseLength) &&
                    numberOfSamples >= pulseLength && numberOfSamples <= kMaxNumberOfSamples;
  if (!fits) ShowMessage(kSampleCountMessage);
  return fits;
}

// The top of 378 is the height of GroupBox4, so the gauge sits directly under it; a change to one
// needs the other.
Gauge* MakeSimulationGauge(QWidget* page, int width) {
  auto* gauge = new Gauge(page);
  gauge->setObjectName(QStringLiteral("Gauge1"));
  gauge->setGeometry(0, 378, width, 14);
  gauge->hide();
  return gauge;
}

void RunWithGauge(Gauge& gauge, const std::function<void(const ProgressCallback&)>& decide) {
  // Set while hidden, so that it does not paint; the one paint at 0 % follows the show.
  gauge.SetProgress(0);
  gauge.show();
  gauge.repaint();
  // The destructor does the hiding, so it happens on a normal return and while an exception
  // unwinds alike. The guard has to exist before decide is called.
  struct HideAtEnd {
    Gauge& shown;
    ~HideAtEnd() { shown.hide(); }
  } hideAtEnd{gauge};
  // Painting may leave the upper AVX state dirty, which slows every exp call of the resends
  // that follow several times over: clear it before the loop and after each repaint.
  ClearUpperVectorState();
  decide([&gauge](int percent) {
    gauge.SetProgress(percent);
    ClearUpperVectorState();
  });
}

DetectionLabels MakeDetectionLabels(QWidget* page, QPoint first, const QString& pulsesCaption,
                                    const QString& errorsCaption, const QString& meanCaption) {
  constexpr int kPitch = 16;
  // The order must follow the fields of DetectionLabels (Label11, Label9, Label10), since the
  // initialisation goes by position. From y = 100 the labels stand at 100, 116 and 132.
  return {MakeLabel(page, "Label11", pulsesCaption, first.x(), first.y()),
          MakeLabel(page, "Label9", errorsCaption, first.x(), first.y() + kPitch),
          MakeLabel(page, "Label10", meanCaption, first.x(), first.y() + 2 * kPitch)};
}

void WriteDetectionLabels(const DetectionLabels& labels, const DetectionResult& result) {
  SetCaption(labels.Label11,
             QStringLiteral("Number Of Pulses = ") + QString::number(result.PulseCount));
  SetCaption(labels.Label9,
             QStringLiteral("Total Errors = ") + QString::number(result.TotalErrors));
  SetCaption(labels.Label10, QStringLiteral("Mean Error = ") + FloatToStr(result.MeanError));
}

}  // namespace trelvane
