// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Project #2 window's Simulation page: the prior bar, drawing with the realised priors,
// decisions against the single threshold and the page's own controls. What both windows' pages
// share is tested for this window too, through simulation_page_cases.h.
#include "project_two/core/on_off_signals.h"
#include "project_two/on_off_window.h"
#include "simulation_page_cases.h"
#include "simulation_test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

using trelvane::DrawRange;
using trelvane::testing::AxisRange;
using trelvane::testing::LocaleName;
using trelvane::testing::Plain;
using trelvane::testing::PointAndCommaLocales;
using trelvane::testing::SeriesValues;
using trelvane::testing::SimulationPageLocaleTest;
using trelvane::testing::SimulationPageTest;

namespace {

// The count in brackets that ends a "Real P1 = ..." or "Real P2 = ..." label.
int CountShown(const QLabel& label) {
  const QString text = label.text();
  const qsizetype open = text.lastIndexOf('(');
  EXPECT_TRUE(open > 0 && text.endsWith(')')) << text.toStdString();
  return text.mid(open + 1, text.size() - open - 2).toInt();
}

// The number of pulses of value `pulseValue` in a train, after checking that every pulse holds
// one value, pulseValue or 0, over all its samples.
int OnPulses(std::span<const double> signal, int pulseLength, int pulseValue) {
  int ones = 0;
  for (std::size_t first = 0; first < signal.size();
       first += static_cast<std::size_t>(pulseLength)) {
    const double value = signal[first];
    EXPECT_TRUE(value == 0 || value == pulseValue) << first;
    for (int j = 1; j < pulseLength; ++j) {
      if (signal[first + static_cast<std::size_t>(j)] != value) {
        ADD_FAILURE() << "pulse starting at " << first << " is not constant";
        return -1;
      }
    }
    ones += value == pulseValue ? 1 : 0;
  }
  return ones;
}

QStringList ResultTexts(const TForm2& form) {
  return {form.Label11->text(), form.Label9->text(), form.Label10->text()};
}
QStringList PriorTexts(const TForm2& form) { return {form.Label8->text(), form.Label14->text()}; }

}  // namespace

namespace trelvane::testing {

template <>
struct SimulationPageTraits<TForm2> {
  static constexpr int kWidth = 669;
  static constexpr int kGroupHeight = 91;
  static constexpr int kSystemInputX = 115;
  static constexpr int kPulseValue = 5;
  static constexpr double kThreshold = 2.5;
  static constexpr AxisRange kSignalAxis{-1, 6};  // -1 to PulseValue + 1
  static QStringList ReportTexts(const TForm2& form) {
    return ResultTexts(form) + PriorTexts(form);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Form2, SimulationPage, TForm2);

}  // namespace trelvane::testing

namespace {

using Form2Simulation = SimulationPageTest<TForm2>;

class Form2SimulationLocale : public SimulationPageLocaleTest<TForm2> {
 protected:
  // "Real P1 = <share> (<ones>)" and "Real P2 = <1 - share> (<zeros>)".
  QStringList PriorsOf(int ones, int pulses) const {
    const double share = static_cast<double>(ones) / pulses;
    return {L(QStringLiteral("Real P1 = %1 (%2)").arg(QString::number(share, 'g', 15)).arg(ones)),
            L(QStringLiteral("Real P2 = %1 (%2)")
                  .arg(QString::number(1 - share, 'g', 15))
                  .arg(pulses - ones))};
  }
};

// The reading of the initial options and the charts are checked by the shared cases; here the
// random train with its realised priors and the decisions against the single threshold.
TEST_P(Form2SimulationLocale, DefaultsDrawARandomTrainAndDecideTwoThousandPulses) {
  TForm2& form = *form_;
  EXPECT_EQ(ResultTexts(form),
            (QStringList{"Number Of Pulses :", "Total Errors :", "Mean Error :"}));
  EXPECT_EQ(PriorTexts(form), (QStringList{"Real P1 = ", "Real P2 = "}));

  form.CreateSignalsBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
  EXPECT_EQ(form.P1S, 0.5);  // read from the bar: no handler has run since the window was built
  ASSERT_EQ(form.Signal.size(), 10000u);
  const int ones = OnPulses(form.Signal, 5, 5);
  EXPECT_GT(ones, 800);
  EXPECT_LT(ones, 1200);
  EXPECT_EQ(PriorTexts(form), PriorsOf(ones, 2000));
  EXPECT_EQ(CountShown(*form.Label8) + CountShown(*form.Label14), 2000);

  // The seed makes "Simulate" decide the very train that was drawn.
  const auto drawn = form.Received;
  const QStringList drawnPriors = PriorTexts(form);
  form.SimulationBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty());
  ASSERT_EQ(form.Received, drawn);
  ASSERT_EQ(form.Decisions.size(), 2000u);
  ASSERT_EQ(form.Reconstructed.size(), 10000u);
  int errors = 0;
  for (std::size_t p = 0; p < 2000; ++p) {
    const std::int32_t expected = drawn[5 * p] >= 2.5 ? 5 : 0;
    ASSERT_EQ(form.Decisions[p], expected) << p;
    errors += expected != form.Signal[5 * p];
  }
  for (std::size_t k = 0; k < 10000; ++k) ASSERT_EQ(form.Reconstructed[k], form.Decisions[k / 5]);
  EXPECT_GT(errors, 0);
  EXPECT_EQ(form.TotalErrors, errors);
  EXPECT_EQ(form.MeanError, errors / 2000.0);
  EXPECT_EQ(ResultTexts(form),
            (QStringList{"Number Of Pulses = 2000", QStringLiteral("Total Errors = %1").arg(errors),
                         L("Mean Error = " + QString::number(errors / 2000.0, 'g', 15))}));
  EXPECT_EQ(PriorTexts(form), drawnPriors);
  EXPECT_TRUE(form.Gauge1->isHidden());
}

// The prior bar writes its two shares in the locale and only stores P1S: the train, the charts
// and the realised priors stay as the last generation left them.
TEST_P(Form2SimulationLocale, PriorBarShowsItsSharesWithoutRegenerating) {
  TForm2& form = *form_;
  EXPECT_EQ(form.Label7->text(), "P1=0,5");  // design texts, with a comma under every locale
  EXPECT_EQ(form.Label15->text(), "P2=0,5");
  form.CreateSignalsBtn->click();
  const auto signal = form.Signal;
  const std::vector<double> drawn = SeriesValues(*form.BarSeries3);
  const QStringList priors = PriorTexts(form);

  form.TrackBarPithS->SetPosition(37);
  EXPECT_EQ(form.P1S, 0.37);
  EXPECT_EQ(form.Label7->text(), L("P1=0.37"));
  EXPECT_EQ(form.Label15->text(), L("P2=0.63"));
  EXPECT_EQ(form.Signal, signal);
  EXPECT_EQ(SeriesValues(*form.BarSeries3), drawn);
  EXPECT_EQ(PriorTexts(form), priors);
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Without noise a threshold in (0, A] decides every pulse correctly, equality giving A; one at or
// below the 0-pulses' value miscounts exactly the 0-pulses, one above A exactly the A-pulses.
TEST_P(Form2SimulationLocale, NoiselessTrainsMiscountExactlyThePulsesOnTheWrongSide) {
  enum class Wrong { kNone, kZeros, kOnes };
  struct Case {
    const char* Mean;
    const char* Threshold;
    int SamplesPerPulse;
    Wrong WrongSide;
  };
  const Case cases[] = {
      {"0", "2.5", 1, Wrong::kNone},    {"0", "5", 1, Wrong::kNone},
      {"0", "0.001", 5, Wrong::kNone},  {"0", "0", 1, Wrong::kZeros},
      {"0", "-1", 5, Wrong::kZeros},    {"0", "5.5", 1, Wrong::kOnes},
      {"0", "100", 5, Wrong::kOnes},    {"0.5", "0.5", 1, Wrong::kZeros},
      {"-0.5", "4.5", 5, Wrong::kNone},
  };
  form_->EditStdS->setText("0");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Mean) + " / " + c.Threshold);
    TForm2& form = *form_;
    form.EditMeanS->setText(L(c.Mean));
    form.EditG1S->setText(L(c.Threshold));
    form.SpinEditSamplesPerPulse->SetValue(c.SamplesPerPulse);
    form.SimulationBtn->click();
    ASSERT_TRUE(messages_.Messages().isEmpty());
    for (std::size_t i = 0; i < form.Signal.size(); ++i) {
      ASSERT_EQ(form.Received[i], form.Signal[i] + form.MeanS) << i;
    }
    const int ones = CountShown(*form.Label8);
    const int zeros = CountShown(*form.Label14);
    ASSERT_EQ(ones, OnPulses(form.Signal, 5, 5));
    ASSERT_EQ(ones + zeros, 2000);
    ASSERT_GT(ones, 0);
    ASSERT_GT(zeros, 0);
    const int expected = c.WrongSide == Wrong::kNone    ? 0
                         : c.WrongSide == Wrong::kZeros ? zeros
                                                        : ones;
    for (std::size_t p = 0; p < 2000; ++p) {
      const bool on = form.Signal[5 * p] == 5;
      const bool decidedOn =
          c.WrongSide == Wrong::kNone ? on : c.WrongSide == Wrong::kZeros;  // all 5, or all 0
      ASSERT_EQ(form.Decisions[p], decidedOn ? 5 : 0) << p;
    }
    EXPECT_EQ(form.TotalErrors, expected);
    EXPECT_EQ(form.MeanError, expected / 2000.0);
    EXPECT_EQ(
        ResultTexts(form),
        (QStringList{"Number Of Pulses = 2000", QStringLiteral("Total Errors = %1").arg(expected),
                     L("Mean Error = " + QString::number(expected / 2000.0, 'g', 15))}));
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, Form2SimulationLocale, PointAndCommaLocales(), LocaleName);

// The prior is read after the three edits: an edit that is not a number leaves P1S as it was.
TEST_F(Form2Simulation, MalformedNumberLeavesThePriorUnread) {
  form_->TrackBarPithS->SetPosition(20);
  for (QLineEdit* edit : {form_->EditMeanS, form_->EditStdS, form_->EditG1S}) {
    const QString text = edit->text();
    edit->setText("abc");
    form_->P1S = 0.9;
    for (QPushButton* button : {form_->CreateSignalsBtn, form_->SimulationBtn}) {
      button->click();
      EXPECT_EQ(form_->P1S, 0.9);
    }
    edit->setText(text);
  }
  EXPECT_EQ(messages_.Messages().size(), 6);
  EXPECT_TRUE(form_->Signal.empty());
  form_->CreateSignalsBtn->click();
  EXPECT_EQ(form_->P1S, 0.2);
}

// Prior 0 draws no pulse at all, prior 100 only A-pulses. Every generation that passes the
// sample-count check rewrites the realised priors; only "Draw Signals" touches the charts.
TEST_F(Form2Simulation, ExtremePriorsGiveUniformTrainsWhicheverWayTheyAreGenerated) {
  TForm2& form = *form_;
  form.CreateSignalsBtn->click();  // a mixed train in the charts
  const std::vector<double> mixed = SeriesValues(*form.BarSeries3);
  ASSERT_GT(OnPulses(mixed, 5, 5), 0);

  enum class Way { kSimulate, kUndrawn, kDraw };
  struct Case {
    int Position;
    double Value;  // of every pulse
    QStringList Priors;
  };
  const Case cases[] = {{0, 0, {"Real P1 = 0 (0)", "Real P2 = 1 (2000)"}},
                        {100, 5, {"Real P1 = 1 (2000)", "Real P2 = 0 (0)"}}};
  for (const Way way : {Way::kSimulate, Way::kUndrawn, Way::kDraw}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Position);
      form.TrackBarPithS->SetPosition(c.Position);
      form.Label8->setText("stale");
      form.Label14->setText("stale");
      switch (way) {
        case Way::kSimulate:
          form.SimulationBtn->click();
          break;
        case Way::kUndrawn:
          ASSERT_TRUE(form.ReadSimulationOptions());
          form.CreateSignals(false, form.MeanS, form.StdS);
          break;
        case Way::kDraw:
          form.CreateSignalsBtn->click();
          break;
      }
      ASSERT_EQ(form.Signal.size(), 10000u);
      EXPECT_EQ(std::count(form.Signal.begin(), form.Signal.end(), c.Value), 10000);
      EXPECT_EQ(PriorTexts(form), c.Priors);
      EXPECT_EQ(SeriesValues(*form.BarSeries3), way == Way::kDraw ? Plain(form.Signal) : mixed);
    }
  }
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Prior 0.32: the draw range 100 / 0.32 = 312.5 goes to the even 312, so a pulse is A with
// probability 100 / 312; the realised share of 20000 pulses lies near it.
TEST_F(Form2Simulation, PriorBetweenTheWholeRangesDrawsFromTheRoundedRange) {
  EXPECT_EQ(DrawRange(0.32), 312);
  form_->TrackBarPithS->SetPosition(32);
  form_->SpinEditSamples->SetValue(100000);
  form_->CreateSignalsBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty());
  EXPECT_EQ(form_->P1S, 0.32);
  const int ones = CountShown(*form_->Label8);
  EXPECT_EQ(ones, OnPulses(form_->Signal, 5, 5));
  EXPECT_NEAR(ones / 20000.0, 100.0 / 312, 0.02);
}

// What the shared cases leave out: the prior row, the labels of the realised priors and of the
// results, the names of the threshold and samples-per-pulse labels, and the initial pulse value.
TEST_F(Form2Simulation, OwnControlsCarryTheirNamesCaptionsAndPlaces) {
  struct Caption {
    const char* Name;
    const char* Text;
  };
  const Caption captions[] = {{"Label12", "Threshold (G1) :"},
                              {"Label13", "Samples / Pulse :"},
                              {"Label7", "P1=0,5"},
                              {"Label15", "P2=0,5"},
                              {"Label8", "Real P1 = "},
                              {"Label14", "Real P2 = "},
                              {"Label11", "Number Of Pulses :"},
                              {"Label9", "Total Errors :"},
                              {"Label10", "Mean Error :"}};
  for (const Caption& caption : captions) {
    const auto* label = form_->findChild<QLabel*>(QString::fromLatin1(caption.Name));
    ASSERT_NE(label, nullptr) << caption.Name;
    EXPECT_EQ(label->text(), caption.Text);
  }
  const trelvane::TrackBar& prior = *form_->TrackBarPithS;
  EXPECT_EQ(prior.minimum(), 0);
  EXPECT_EQ(prior.maximum(), 100);
  EXPECT_EQ(prior.Position(), 50);
  EXPECT_EQ(prior.tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(prior.tickInterval(), 1);
  EXPECT_EQ(prior.parentWidget(), form_->GroupBox7);
  EXPECT_EQ(prior.accessibleName(), "P1");
  EXPECT_EQ(form_->SpinEditPulseValue->Value(), 5);
}

}  // namespace
