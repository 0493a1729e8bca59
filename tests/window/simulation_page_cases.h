// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Cases of the Simulation page that both windows build from the same blocks: the reading of the
// options, the refused trains, the samples-per-pulse bound, the zoom bar, the gauge and the
// places of the shared controls. Each window's test file specialises SimulationPageTraits for
// its window and instantiates the cases with INSTANTIATE_TYPED_TEST_SUITE_P(<Window>,
// SimulationPage, <Window>).

#include "common/window/simulation_options.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace trelvane::testing {

template <class Form>
class SimulationPage : public SimulationPageTest<Form> {};

TYPED_TEST_SUITE_P(SimulationPage);

// The initial entries, written in the locale's separator, and "Draw Signals" with them: the
// fields read, the three series loaded with the train, the noise and their sum, the Signal
// chart's vertical axis fitted to the pulse value and the Noise chart's to the noise, the zoom
// left alone.
TYPED_TEST_P(SimulationPage, DrawSignalsReadsTheInitialOptionsAndLoadsTheCharts) {
  using Traits = SimulationPageTraits<TypeParam>;
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    TypeParam form;
    EXPECT_EQ(form.EditMeanS->text(), "0");
    EXPECT_EQ(form.EditStdS->text(), Localised("1.414", locale));
    EXPECT_EQ(form.EditG1S->text(), Localised(QString::number(Traits::kThreshold), locale));
    EXPECT_EQ(Vertical(*form.Chart5), (AxisRange{0, 846}));
    for (const Chart* chart : ChartsOf(form)) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 500}));
    EXPECT_TRUE(form.Gauge1->isHidden());

    form.CreateSignalsBtn->click();
    ASSERT_TRUE(this->messages_.Messages().isEmpty())
        << this->messages_.Messages().join('\n').toStdString();
    EXPECT_EQ(form.PulseValue, Traits::kPulseValue);
    EXPECT_EQ(form.PulseLength, 5);
    EXPECT_EQ(form.SamplesPerPulse, 1);
    EXPECT_EQ(form.NumberOfSamples, 10000);
    EXPECT_EQ(form.MeanS, 0);
    EXPECT_EQ(form.StdS, 1.414);
    EXPECT_EQ(form.G1S, Traits::kThreshold);

    ASSERT_EQ(form.Signal.size(), 10000u);
    ASSERT_EQ(form.Received.size(), 10000u);
    EXPECT_EQ(Vertical(*form.Chart5), Traits::kSignalAxis);
    for (const Chart* chart : ChartsOf(form)) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 500}));
    EXPECT_EQ(SeriesValues(*form.BarSeries3), Plain(form.Signal));
    EXPECT_EQ(SeriesValues(*form.BarSeries2), Plain(form.Received));
    const std::vector<double> noise = SeriesValues(*form.BarSeries1);
    ASSERT_EQ(noise.size(), 10000u);
    for (std::size_t i = 0; i < noise.size(); ++i) {
      ASSERT_EQ(form.Received[i], form.Signal[i] + noise[i]) << i;
    }
    const auto [lowest, highest] = std::minmax_element(noise.begin(), noise.end());
    EXPECT_LT(*lowest, -1.0);
    EXPECT_GT(*highest, 1.0);
    EXPECT_EQ(Vertical(*form.Chart3), (AxisRange{*lowest, *highest}));
  }
}

// A text that is not a number ends the click at its edit: the spin-edit fields and the edits
// before it are read, nothing after it, and neither a generation nor a run follows.
TYPED_TEST_P(SimulationPage, MalformedNumberEndsTheClickAtItsEdit) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    TypeParam form;
    const QStringList reports = SimulationPageTraits<TypeParam>::ReportTexts(form);
    const QString otherSeparator = locale.decimalPoint() == "." ? "1,5" : "1.5";
    struct Case {
      int Edit;  // 0 mean, 1 deviation, 2 threshold
      QString Text;
    };
    const Case cases[] = {{0, "abc"}, {1, otherSeparator}, {2, "inf"}, {2, "1e999"}};
    constexpr double kUntouched = 123.0;
    for (QPushButton* button : {form.CreateSignalsBtn, form.SimulationBtn}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        QLineEdit* edits[] = {form.EditMeanS, form.EditStdS, form.EditG1S};
        double* fields[] = {&form.MeanS, &form.StdS, &form.G1S};
        const QString good[] = {Localised("0.5", locale), Localised("1.5", locale),
                                Localised("2.5", locale)};
        for (int e = 0; e < 3; ++e) {
          edits[e]->setText(e == c.Edit ? c.Text : good[e]);
          *fields[e] = kUntouched;
        }
        form.SpinEditPulseValue->SetValue(3);
        form.SpinEditPulseLenght->SetValue(10);
        form.SpinEditSamplesPerPulse->SetValue(20);
        form.SpinEditSamples->SetValue(20000);

        const qsizetype before = this->messages_.Messages().size();
        button->click();
        ASSERT_EQ(
            this->messages_.Messages().mid(before),
            QStringList{QStringLiteral("'%1' is not a valid floating point value").arg(c.Text)});
        EXPECT_EQ(form.PulseValue, 3);
        EXPECT_EQ(form.PulseLength, 10);
        EXPECT_EQ(form.SamplesPerPulse, 20);  // the bound comes after the edits
        EXPECT_EQ(form.SpinEditSamplesPerPulse->Value(), 20);
        EXPECT_EQ(form.NumberOfSamples, 20000);
        for (int e = 0; e < 3; ++e) {
          EXPECT_EQ(*fields[e], e < c.Edit ? 0.5 + e : kUntouched) << e;
        }
        EXPECT_TRUE(form.Signal.empty());
        EXPECT_EQ(form.BarSeries2->Count(), 0);
        EXPECT_EQ(SimulationPageTraits<TypeParam>::ReportTexts(form), reports);
      }
    }
  }
}

// Trains that do not split into whole pulses, committed, only typed (a click without a focus
// change reads the typed text, brought into the entry's range as the focus change would) or
// beyond the largest the entry accepts, are refused before anything is built or divided, and
// change neither the trains, the charts nor any label.
TYPED_TEST_P(SimulationPage, RefusedSampleCountsChangeNothing) {
  TypeParam& form = *this->form_;
  form.CreateSignalsBtn->click();
  form.SimulationBtn->click();
  ASSERT_TRUE(this->messages_.Messages().isEmpty());
  const auto signal = form.Signal;
  const auto received = form.Received;
  const std::vector<double> drawnSignal = SeriesValues(*form.BarSeries3);
  const std::vector<double> drawnSum = SeriesValues(*form.BarSeries2);
  const auto decisions = form.Decisions;
  const QStringList reports = this->ReportTexts();
  const auto expectUnchanged = [&] {
    EXPECT_EQ(form.Signal, signal);
    EXPECT_EQ(form.Received, received);
    EXPECT_EQ(SeriesValues(*form.BarSeries3), drawnSignal);
    EXPECT_EQ(SeriesValues(*form.BarSeries2), drawnSum);
    EXPECT_EQ(form.Decisions, decisions);
    EXPECT_EQ(this->ReportTexts(), reports);
    EXPECT_TRUE(form.Gauge1->isHidden());
  };

  struct Case {
    QString Samples;
    QString PulseLength;
    bool Typed;  // left uncommitted in the entries
    int PulseLengthRead;
  };
  const Case cases[] = {{"10000", "7", false, 7},    {"10050", "20", false, 20},
                        {"10003", "5", true, 5},     {"4999999", "5", true, 5},
                        {"10010", "300", true, 100}, {"3", "7", true, 7},
                        {"10003", "-4", true, 5}};
  for (QPushButton* button : {form.CreateSignalsBtn, form.SimulationBtn}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((c.Samples + " / " + c.PulseLength).toStdString());
      if (c.Typed) {
        TypeInto(form.SpinEditSamples, c.Samples);
        TypeInto(form.SpinEditPulseLenght, c.PulseLength);
      } else {
        form.SpinEditSamples->SetValue(c.Samples.toInt());
        form.SpinEditPulseLenght->SetValue(c.PulseLength.toInt());
      }
      const qsizetype before = this->messages_.Messages().size();
      button->click();
      ASSERT_EQ(this->messages_.Messages().mid(before), QStringList{kSampleCountText});
      EXPECT_EQ(kSampleCountText.size(), 51);
      EXPECT_EQ(form.PulseLength, c.PulseLengthRead);
      EXPECT_EQ(form.SpinEditPulseLenght->text(), QString::number(c.PulseLengthRead));
      expectUnchanged();
      form.SpinEditSamples->SetValue(10000);
      form.SpinEditPulseLenght->SetValue(5);
    }
  }

  for (const bool draw : {true, false}) {
    form.NumberOfSamples = kMaxNumberOfSamples + 5;
    form.PulseLength = 5;
    const qsizetype before = this->messages_.Messages().size();
    form.CreateSignals(draw, 0, 1);
    ASSERT_EQ(this->messages_.Messages().mid(before), QStringList{kSampleCountText});
    expectUnchanged();
  }
}

TYPED_TEST_P(SimulationPage, SamplesPerPulseIsBoundedByThePulseLength) {
  TypeParam& form = *this->form_;
  struct Case {
    int SamplesPerPulse;
    int PulseLength;
    int Expected;
    bool Simulate;
  };
  const Case cases[] = {{10, 5, 5, false}, {5, 5, 5, false}, {3, 5, 3, false}, {100, 50, 50, true}};
  for (const Case& c : cases) {
    form.SpinEditSamplesPerPulse->SetValue(c.SamplesPerPulse);
    form.SpinEditPulseLenght->SetValue(c.PulseLength);
    (c.Simulate ? form.SimulationBtn : form.CreateSignalsBtn)->click();
    EXPECT_EQ(form.SpinEditSamplesPerPulse->Value(), c.Expected) << c.SamplesPerPulse;
    EXPECT_EQ(form.SpinEditSamplesPerPulse->text(), QString::number(c.Expected));
    EXPECT_EQ(form.SamplesPerPulse, c.Expected);
  }
  EXPECT_TRUE(this->messages_.Messages().isEmpty());
}

TYPED_TEST_P(SimulationPage, ZoomBarSetsTheRangeOfAllThreeCharts) {
  TypeParam& form = *this->form_;
  form.CreateSignalsBtn->click();
  for (const int position : {10, 10000, 777}) {
    form.TrackBar1->SetPosition(position);
    for (const Chart* chart : this->Charts()) {
      EXPECT_EQ(Horizontal(*chart), (AxisRange{-2.0, position * 1.0}));
    }
    EXPECT_EQ(form.Label6->text(), QString::number(position));
  }
  form.CreateSignalsBtn->click();  // a drawing keeps the zoom
  for (const Chart* chart : this->Charts()) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 777}));
  form.ResetBtn->click();
  for (const Chart* chart : this->Charts()) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 500}));
  EXPECT_EQ(form.Label6->text(), "500");
  EXPECT_EQ(form.BarSeries1->Count(), 10000);  // the points stay
}

// The gauge paints once at 0 % and once for every percentage the run reaches, then hides; a
// train of one pulse shows 0 only.
TYPED_TEST_P(SimulationPage, GaugeShowsEveryPercentageOnceWhileDeciding) {
  TypeParam& form = *this->form_;
  struct Case {
    int Samples;
    int PulseLength;
    int LastPercentage;
  };
  const Case cases[] = {{5000000, 5, 100}, {10, 10, 0}};
  form.PageControl1->setCurrentWidget(form.TabSheet2);
  form.show();
  QCoreApplication::processEvents();
  PaintRecorder paints;
  form.Gauge1->installEventFilter(&paints);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Samples);
    paints.Shown.clear();
    form.SpinEditSamples->SetValue(c.Samples);
    form.SpinEditPulseLenght->SetValue(c.PulseLength);
    form.SimulationBtn->click();
    std::vector<int> expected(static_cast<std::size_t>(c.LastPercentage) + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(paints.Shown, expected);
    EXPECT_EQ(form.Gauge1->Progress(), c.LastPercentage);
    EXPECT_TRUE(form.Gauge1->isHidden());
    EXPECT_EQ(form.Label11->text(),
              QStringLiteral("Number Of Pulses = %1").arg(c.Samples / c.PulseLength));
  }
  EXPECT_EQ(form.Decisions.size(), 1u);
  EXPECT_TRUE(form.MeanError == 0 || form.MeanError == 1);  // a single pulse
  EXPECT_TRUE(this->messages_.Messages().isEmpty());
}

// The shared controls carry their names, for tests and for screen readers, and the captions a
// user reads beside them.
TYPED_TEST_P(SimulationPage, SharedControlsCarryTheirNamesAndCaptions) {
  const std::pair<const char*, const char*> named[] = {
      {"Chart5", "Signal"},
      {"Chart3", "Noise"},
      {"Chart4", "Signal + Noise"},
      {"TrackBar1", "Zoom"},
      {"Gauge1", "Progress"},
      {"SpinEditSamples", "Number Of Samples"},
      {"EditMeanS", "Mean Value"},
      {"EditStdS", "S. Deviation"},
      {"SpinEditPulseLenght", "Pulse Length"},
      {"SpinEditPulseValue", "Pulse Value"},
      {"EditG1S", "Threshold (G1)"},
      {"SpinEditSamplesPerPulse", "Samples / Pulse"},
  };
  for (const auto& [name, accessible] : named) {
    const auto* widget = this->form_->template findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_EQ(widget->accessibleName(), accessible) << name;
  }
  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "Number Of Samples :"},    {"Label2", "Mean Value :"},
      {"Label3", "S. Deviation :"},         {"Label4", "Pulse Length :"},
      {"Label5", "Pulse Value :"},          {"Label6", "500"},
      {"CreateSignalsBtn", "Draw Signals"}, {"SimulationBtn", "Simulate"}};
  for (const auto& [name, caption] : captions) {
    const auto* widget = this->form_->template findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QPushButton*>(widget);
    EXPECT_EQ(label ? label->text() : button ? button->text() : QString(), caption) << name;
  }
}

REGISTER_TYPED_TEST_SUITE_P(SimulationPage, DrawSignalsReadsTheInitialOptionsAndLoadsTheCharts,
                            MalformedNumberEndsTheClickAtItsEdit, RefusedSampleCountsChangeNothing,
                            SamplesPerPulseIsBoundedByThePulseLength,
                            ZoomBarSetsTheRangeOfAllThreeCharts,
                            GaugeShowsEveryPercentageOnceWhileDeciding,
                            SharedControlsCarryTheirNamesAndCaptions);

}  // namespace trelvane::testing
