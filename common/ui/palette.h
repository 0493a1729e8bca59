// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <Qt>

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

// The hatching drawn over each region of the density chart, so that the regions stay apart where
// colour cannot tell them (a grey-scale print, an eye that confuses their colours). NoBrush: the
// region is drawn in its colour alone.
struct RegionHatches {
  Qt::BrushStyle UpperPulseError = Qt::NoBrush;
  Qt::BrushStyle SendAgainZone = Qt::NoBrush;
  Qt::BrushStyle LowerPulseError = Qt::NoBrush;
  QColor Lines;  // the colour of the hatching's lines
};

// The charts' colours by role.
struct ChartPalette {
  QColor LowerPulse;      // the density of the lower pulse (-A, or 0), weighted or not
  QColor UpperPulse;      // the density of the upper pulse (+A, or A), weighted or not; the ROC
  RegionColours Regions;  // the density chart's decision regions
  RegionHatches Hatches;  // and their hatching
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
    .Hatches = {},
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

// The Okabe-Ito colours, which stay apart for the three kinds of colour blindness; the palette
// below is built on them, with lighter and darker shades where a chart needs more colours.
inline const QColor kOkabeItoOrange{230, 159, 0};
inline const QColor kOkabeItoSkyBlue{86, 180, 233};
inline const QColor kOkabeItoBlue{0, 114, 178};
inline const QColor kOkabeItoVermillion{213, 94, 0};

// The palette of the "Colour-blind safe colours" option. Every two colours drawn on one chart
// stay apart for normal vision, protanopia, deuteranopia and tritanopia alike (the palette tests
// measure it), most of them by lightness as well as by hue; the density chart's regions are
// hatched each in its own direction besides, so that they stay apart in grey as well.
inline const ChartPalette kColourBlindSafePalette{
    .LowerPulse = kOkabeItoVermillion,
    .UpperPulse = QColor(0, 80, 125),  // Okabe-Ito blue, darker
    .Regions = {.UpperPulseError = QColor(0, 80, 125),
                .SendAgainZone = QColor(128, 128, 128),
                .LowerPulseError = kOkabeItoVermillion},
    .Hatches = {.UpperPulseError = Qt::BDiagPattern,
                .SendAgainZone = Qt::CrossPattern,
                .LowerPulseError = Qt::FDiagPattern,
                .Lines = kClWhite},
    .DensityBackground = kClWhite,
    .Threshold = kClBlack,
    .BestThreshold = kOkabeItoSkyBlue,
    .Sweep = kOkabeItoBlue,
    .ExactCurve = kOkabeItoVermillion,
    .ExactSendAgain = QColor(26, 128, 186),  // Okabe-Ito blue, lighter
    .SimulatedError = kClBlack,
    .SimulatedSendAgain = QColor(0, 57, 89),  // Okabe-Ito blue, darker still
    .LastRun = QColor(102, 102, 102),
    .KeptCurves = {QColor(243, 207, 128), QColor(154, 210, 242), QColor(107, 47, 0)},
    .Signal = kOkabeItoBlue,
    .Noise = kOkabeItoVermillion,
    .Received = kClBlack,
    .OtherSnrs = {QColor(128, 128, 128), QColor(243, 207, 128), kOkabeItoVermillion,
                  QColor(107, 47, 0)},
};

}  // namespace trelvane
