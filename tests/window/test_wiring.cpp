// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of both exercise windows driven as a user drives it (a mouse click on a button,
// an arrow key on a bar), each checked for the effect only its own handler has, so that a
// handler attached to the wrong control fails here.
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace trelvane::testing {
namespace {

// One user action and what it must change, read back as the text a user sees.
struct Wiring {
  std::string Control;
  std::function<void(ExerciseWindow&)> Act;
  std::function<QString(const ExerciseWindow&)> Observe;
  QString Expected;  // with '.' for the locale's separator
};

void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
void StepRight(QWidget* bar) { QTest::keyClick(bar, Qt::Key_Right); }

QString AxisText(const Chart& chart) {
  return QStringLiteral("%1 to %2")
      .arg(chart.BottomAxis().Minimum())
      .arg(chart.BottomAxis().Maximum());
}

// The controls both windows share, with what a step or a click does in a window that starts at
// `mean` and `g1`.
std::vector<Wiring> SharedWiring(const QString& mean, const QString& g1, int sweepLength) {
  return {
      {"TrackBarStd", [](ExerciseWindow& w) { StepRight(w.TrackBarStd); },
       [](const ExerciseWindow& w) { return w.LabelStd->text(); }, "Std = 1.42"},
      {"TrackBarMean", [](ExerciseWindow& w) { StepRight(w.TrackBarMean); },
       [](const ExerciseWindow& w) { return w.LabelMean->text(); }, "Mean = " + mean},
      {"TrackBarG1", [](ExerciseWindow& w) { StepRight(w.TrackBarG1); },
       [](const ExerciseWindow& w) { return w.LabelG1->text(); }, "G1 = " + g1},
      {"TrackBarPith", [](ExerciseWindow& w) { StepRight(w.TrackBarPith); },
       [](const ExerciseWindow& w) { return w.LabelPith->text(); }, "P(1) = 0.51 , P(2) = 0.49"},
      {"TrackBarChartLeftAxisMax", [](ExerciseWindow& w) { StepRight(w.TrackBarChartLeftAxisMax); },
       [](const ExerciseWindow& w) { return AxisText(*w.Chart2); }, "-16 to 16"},
      {"PeBtn", [](ExerciseWindow& w) { Click(w.PeBtn); },
       [](const ExerciseWindow& w) { return QString::number(w.ListBox1->count()); },
       QString::number(sweepLength)},
      {"ResetBtn",
       [](ExerciseWindow& w) {
         w.PeBtn->click();
         w.TrackBarStd->SetPosition(300);
         Click(w.ResetBtn);
       },
       [](const ExerciseWindow& w) {
         return QStringLiteral("%1, %2 lines").arg(w.LabelStd->text()).arg(w.ListBox1->count());
       },
       "Std = 1.41, 0 lines"},
      {"TrackBar1", [](ExerciseWindow& w) { StepRight(w.TrackBar1); },
       [](const ExerciseWindow& w) { return w.Label6->text() + " " + AxisText(*w.Chart4); },
       "501 -2 to 501"},
      {"CreateSignalsBtn", [](ExerciseWindow& w) { Click(w.CreateSignalsBtn); },
       [](const ExerciseWindow& w) { return QString::number(w.BarSeries2->Count()); }, "10000"},
      // A run draws nothing: only its labels tell it ran.
      {"SimulationBtn", [](ExerciseWindow& w) { Click(w.SimulationBtn); },
       [](const ExerciseWindow& w) {
         return QStringLiteral("%1 %2").arg(w.BarSeries2->Count()).arg(w.Label11->text());
       },
       "0 Number Of Pulses = 2000"},
  };
}

template <class Form>
void CheckWiring(const std::vector<Wiring>& wirings, const QLocale& locale) {
  const ScopedLocale scopedLocale(locale);
  const ScopedSeed seed;
  const MessageRecorder messages;
  for (const Wiring& wiring : wirings) {
    SCOPED_TRACE(wiring.Control);
    Form form;
    wiring.Act(form);
    EXPECT_EQ(wiring.Observe(form), Localised(wiring.Expected, locale));
  }
  EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join('\n').toStdString();
}

class Wired : public ::testing::TestWithParam<QLocale> {};

TEST_P(Wired, EveryControlOfProjectOneRunsItsOwnHandler) {
  std::vector<Wiring> wirings = SharedWiring("2.01", "1.1", 301);
  wirings.push_back({"Label12 after SimulationBtn",
                     [](ExerciseWindow& w) { Click(w.SimulationBtn); },
                     [](const ExerciseWindow& w) {
                       const QString text = static_cast<const TForm1&>(w).Label12->text();
                       return text.section(" = ", 1).toInt() > 0 ? "counted" : text;
                     },
                     "counted"});
  CheckWiring<TForm1>(wirings, GetParam());
}

TEST_P(Wired, EveryControlOfProjectTwoRunsItsOwnHandler) {
  std::vector<Wiring> wirings = SharedWiring("5.01", "2.6", 441);
  wirings.push_back({"TrackBarPithS",
                     [](ExerciseWindow& w) { StepRight(static_cast<TForm2&>(w).TrackBarPithS); },
                     [](const ExerciseWindow& w) {
                       const auto& form = static_cast<const TForm2&>(w);
                       return form.Label7->text() + " " + form.Label15->text();
                     },
                     "P1=0.51 P2=0.49"});
  CheckWiring<TForm2>(wirings, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Locales, Wired, PointAndCommaLocales(), LocaleName);

// The "Close" button of either window closes and frees it.
TEST(WiredClose, CloseButtonFreesEitherWindow) {
  const ScopedLocale locale(PointLocale());
  QPointer<ExerciseWindow> windows[] = {new TForm1(), new TForm2()};
  for (const QPointer<ExerciseWindow>& window : windows) {
    window->show();
    Click(window->CloseBtn);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<ExerciseWindow>& window : windows) EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace trelvane::testing
