// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers of the two windows' Simulation page tests: a fixed seed, typing into entries, axis
// ranges, pixel counts, the gauge's paints, and the fixtures that build a window.

#include "common/core/random_generator.h"
#include "common/ui/chart.h"
#include "common/ui/gauge.h"
#include "common/ui/spin_edit.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Failures print texts as text. Global, where argument-dependent lookup finds it for QString.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// Test names print a locale by its name.
inline void PrintTo(const QLocale& locale, std::ostream* out) {
  *out << locale.name().toStdString();
}

namespace trelvane::testing {

inline const QString kSampleCountText =
    QStringLiteral("\"Number Of Samples\" mod \"Pulse Length\" must be zero");

// Every value a sample series shows, read as every reader of a chart reads it: through Count()
// and Value(i).
inline std::vector<double> SeriesValues(const SampleSeries& series) {
  std::vector<double> values(static_cast<std::size_t>(series.Count()));
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = series.Value(i);
  return values;
}

// An array's contents in a plain vector, to compare with what a series shows.
template <class T, class Allocator>
std::vector<T> Plain(const std::vector<T, Allocator>& array) {
  return std::vector<T>(array.begin(), array.end());
}

// Every generation of a test starts the same sequence; the clock comes back afterwards.
class ScopedSeed {
 public:
  ScopedSeed() { SetRandomizeSeedForTesting(20240611); }
  ~ScopedSeed() { SetRandomizeSeedForTesting(std::nullopt); }
};

// A text written with a decimal point, in the locale's separator.
inline QString Localised(QString text, const QLocale& locale) {
  return text.replace('.', locale.decimalPoint());
}

// Types into a spin edit as a user would, without leaving it: nothing corrects the text.
inline void TypeInto(SpinEdit* spin, const QString& text) {
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Delete);
  QTest::keyClicks(spin, text);
}

inline int CountPixels(const QPixmap& pixmap, QRgb colour) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xff000000u) == colour;
  }
  return count;
}

struct AxisRange {
  double Minimum;
  double Maximum;
  bool operator==(const AxisRange&) const = default;
};
inline AxisRange Horizontal(const Chart& chart) {
  return {chart.BottomAxis().Minimum(), chart.BottomAxis().Maximum()};
}
inline AxisRange Vertical(const Chart& chart) {
  return {chart.LeftAxis().Minimum(), chart.LeftAxis().Maximum()};
}
inline void PrintTo(const AxisRange& range, std::ostream* out) {
  *out << range.Minimum << " .. " << range.Maximum;
}

// Counts the gauge's paints and the percentage each one shows.
class PaintRecorder : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      Shown.push_back(static_cast<Gauge*>(watched)->Progress());
    }
    return false;
  }
  std::vector<int> Shown;
};

// What the tests need to know of a window beyond the vocabulary both share; each window's test
// file specialises it:
//   static constexpr int kWidth;              GroupBox4 and the gauge
//   static constexpr int kGroupHeight;        the three option groups
//   static constexpr int kSystemInputX;       the inputs of "System Options"
//   static constexpr int kPulseValue;         initial "Pulse Value"
//   static constexpr double kThreshold;       initial "Threshold (G1)"
//   static constexpr AxisRange kSignalAxis;   the Signal chart's vertical axis after drawing
//                                             with the initial pulse value
//   static QStringList ReportTexts(const Form&);  every label a run or a generation writes
template <class Form>
struct SimulationPageTraits;

// The Signal, Noise and Signal + Noise charts of a window.
template <class Form>
std::vector<Chart*> ChartsOf(const Form& form) {
  return {form.Chart5, form.Chart3, form.Chart4};
}

// A window of type Form built under `locale` (a decimal point unless given), with every
// generation starting the same sequence and message boxes recorded.
template <class Form>
class SimulationPageTest : public ::testing::Test {
 protected:
  explicit SimulationPageTest(const QLocale& locale = PointLocale()) : locale_(locale) {}

  std::vector<Chart*> Charts() const { return ChartsOf(*form_); }
  QStringList ReportTexts() const { return SimulationPageTraits<Form>::ReportTexts(*form_); }

  ScopedLocale locale_;
  ScopedSeed seed_;
  MessageRecorder messages_;
  std::unique_ptr<Form> form_ = std::make_unique<Form>();
};

// The same under the locale of the test's parameter; L() writes a text with a decimal point in
// that locale's separator.
template <class Form>
class SimulationPageLocaleTest : public SimulationPageTest<Form>,
                                 public ::testing::WithParamInterface<QLocale> {
 protected:
  SimulationPageLocaleTest() : SimulationPageTest<Form>(GetParam()) {}
  QString L(const QString& text) const { return Localised(text, GetParam()); }
};

// The parameters of a SimulationPageLocaleTest and the names they give its cases.
inline auto PointAndCommaLocales() { return ::testing::Values(PointLocale(), CommaLocale()); }
inline std::string LocaleName(const ::testing::TestParamInfo<QLocale>& param) {
  return param.index == 0 ? "Point" : "Comma";
}

}  // namespace trelvane::testing
