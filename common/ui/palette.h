#pragma once

#include <QColor>

#include <array>

// Every colour of the program, in one place: the named colours the windows are drawn in, and
// the charts' colours by the role they play. The pages and charts ask for a role, never for a
// colour, so that another palette changes every chart at once.
namespace trelvane {

// The named colours of the windows.
inline const QColor kClGreen{0, 128, 0};
inline const QColor kClGray{128, 128, 128};
inline const QColor kClRed{255, 0, 0};
inline const QColor kClBlack{0, 0, 0};
inline const QColor kClBlue{0, 0, 255};
inline const QColor kClSilver{192, 192, 192};
inline const QColor kClWhite{255, 255, 255};

// What a region of the density chart stands for (the cores' RegionKind, as a colour).
struct RegionColours {
  QColor UpperPulseError;  // the upper pulse (+A, or A) decided as the other one
  QColor SendAgainZone;    // a value that asks for the pulse again
  QColor LowerPulseError;  // the lower pulse (-A, or 0) decided as the other one
};

// The charts' colours by role.
struct ChartPalette {
  QColor LowerPulse;      // the density of the lower pulse (-A, or 0), weighted or not
  QColor UpperPulse;      // the density of the upper pulse (+A, or A), weighted or not; the ROC
  RegionColours Regions;  // the density chart's decision regions
  QColor DensityBackground;
  QColor Threshold;      // G1: the density chart's markers, the weighted densities', the ROC's
  QColor BestThreshold;  // the MAP threshold, where it is drawn beside G1
  QColor Sweep;          // F(G1): the sweep's bars and the grid curve against G1
  QColor ExactCurve;     // exact Pe against G1 and against SNR
  QColor ExactSendAgain;
  QColor SimulatedError;  // Monte-Carlo points
  QColor SimulatedSendAgain;
  QColor LastRun;                    // a run's points once the curve's settings have changed
  std::array<QColor, 3> KeptCurves;  // curves kept for comparison, oldest last
  QColor Signal;                     // the Simulation page's three charts
  QColor Noise;
  QColor Received;
  std::array<QColor, 4> OtherSnrs;  // the ROCs at 6 and 3 dB above and below
};

// The palette of a new installation.
inline const ChartPalette kChartPalette{
    .LowerPulse = kClRed,
    .UpperPulse = kClGreen,
    .Regions = {.UpperPulseError = kClGreen, .SendAgainZone = kClGray, .LowerPulseError = kClRed},
    .DensityBackground = kClSilver,
    .Threshold = kClBlack,
    .BestThreshold = kClBlue,
    .Sweep = kClBlue,
    .ExactCurve = kClRed,
    .ExactSendAgain = kClBlue,
    .SimulatedError = kClBlack,
    .SimulatedSendAgain = kClGreen,
    .LastRun = QColor(160, 160, 160),
    .KeptCurves = {QColor(240, 160, 160), QColor(160, 160, 240), QColor(150, 200, 150)},
    .Signal = kClBlue,
    .Noise = kClRed,
    .Received = kClBlack,
    .OtherSnrs = {QColor(0, 96, 160), QColor(0, 160, 220), QColor(220, 140, 0), QColor(160, 80, 0)},
};

}  // namespace trelvane
