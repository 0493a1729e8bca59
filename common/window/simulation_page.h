#pragma once

#include "common/ui/chart.h"
#include "common/ui/gauge.h"
#include "common/core/pulse_detection.h"
#include "common/window/simulation_options.h"
#include "common/ui/track_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QString>

#include <functional>
#include <vector>

// Building blocks that both exercise windows' "Simulation" pages share: the three signal charts
// with their zoom bar, the progress gauge, the result labels, the sample-count check and the
// steps of drawing and deciding that do not depend on the kind of pulses.
namespace trelvane {

// The message of a train that does not split into whole pulses (51 characters).
inline const QString kSampleCountMessage =
    QStringLiteral("\"Number Of Samples\" mod \"Pulse Length\" must be zero");

// The group at the top of the page: the Signal, Noise and Signal + Noise charts stacked from
// the top, each with one sample series, and under them the zoom bar and its label.
struct SignalCharts {
  QGroupBox* GroupBox4 = nullptr;
  Chart* Chart5 = nullptr;             // "Signal"
  Chart* Chart3 = nullptr;             // "Noise"
  Chart* Chart4 = nullptr;             // "Signal + Noise"
  SampleSeries* BarSeries3 = nullptr;  // the clean train, blue
  SampleSeries* BarSeries1 = nullptr;  // the noise, red
  SampleSeries* BarSeries2 = nullptr;  // the received train, black
  TrackBar* TrackBar1 = nullptr;       // zoom, 10 to 10000
  QLabel* Label6 = nullptr;            // the zoom bar's position
};

// Builds the group at (0, 0) of the page, `width` x 378, with charts of width - 4 x 112. Before
// the first drawing the horizontal axes run from -2 to 500 and the Signal chart's vertical axis
// from 0 to 846; the Noise and Signal + Noise charts fit their vertical axes to the data.
SignalCharts MakeSignalCharts(QWidget* page, int width);

// The zoom bar's handler: the horizontal axes of the Noise, Signal + Noise and Signal charts, in
// this order, run from -2 to the bar's position (at least 10, so the range never crosses), then
// the position is written into the label. The series keep their points.
void ZoomSignalCharts(const SignalCharts& charts);

// Draws one generation. The Signal chart's vertical axis is set maximum first, then minimum
// (signalBottom <= 0 < signalTop, so the two never cross); the Noise, Signal + Noise and Signal
// series are cleared in this order, then loaded: the noise is taken over, the two trains are
// copied. Sample i is drawn at x = i.
void DrawSignalCharts(const SignalCharts& charts, double signalBottom, double signalTop,
                      std::vector<double> noise, const std::vector<double>& signal,
                      const std::vector<double>& received);

// True when the train splits into at least one and at most kMaxNumberOfSamples samples of whole
// pulses; otherwise shows kSampleCountMessage and returns false. A pulse length below 1 or a
// train shorter than one pulse (counts typed but never committed) is refused the same way, so
// that no division by zero or empty run can follow.
bool AcceptSampleCount(int numberOfSamples, int pulseLength);

// The gauge under the charts at (0, 378), `width` x 14, hidden.
Gauge* MakeSimulationGauge(QWidget* page, int width);

// Shows the gauge at 0 % (painted at once: the run holds the event loop), runs `decide` with a
// progress callback that moves the gauge, and hides the gauge again, also when `decide` throws.
// The gauge repaints only when its percentage changes, so a run paints it at most 101 times.
void RunWithGauge(Gauge& gauge, const std::function<void(const ProgressCallback&)>& decide);

// The three result labels, stacked 16 pixels apart from `first`.
struct DetectionLabels {
  QLabel* Label11 = nullptr;  // number of pulses
  QLabel* Label9 = nullptr;   // total errors
  QLabel* Label10 = nullptr;  // mean error
};
DetectionLabels MakeDetectionLabels(QWidget* page, QPoint first, const QString& pulsesCaption,
                                    const QString& errorsCaption, const QString& meanCaption);

// "Number Of Pulses = <n>", "Total Errors = <n>" and "Mean Error = <general format>", in this
// order.
void WriteDetectionLabels(const DetectionLabels& labels, const DetectionResult& result);

}  // namespace trelvane
