// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Project #2's Neyman-Pearson view on the "Curves" page: its labels follow the Simulation page's
// fields (averaging included), its point sits on the ROC of those settings, and a rate that is no
// rate is refused with its message.
#include "common/ui/locale_number.h"
#include "common/ui/value_text.h"
#include "project_two/core/neyman_pearson.h"
#include "project_two/core/on_off_roc.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <functional>
#include <vector>

namespace trelvane::testing {
namespace {

class NeymanPearsonView : public ::testing::TestWithParam<QLocale> {
 protected:
  NeymanPearsonView() : locale_(GetParam()) {}

  void ShowCurves() { form_.PageControl1->setCurrentWidget(form_.TabSheet4); }
  void TypeRate(const QString& text) {
    QLineEdit& edit = *form_.NeymanPearson->EditFalseAlarmRate;
    edit.setFocus();
    edit.clear();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
  }
  std::vector<QLabel*> PanelLabels() const {
    const NeymanPearsonPanel& panel = *form_.NeymanPearson;
    return {panel.LabelNpThreshold, panel.LabelNpDetection, panel.LabelNpSensitivity,
            panel.LabelNpRocArea};
  }
  // The four labels as the user reads them: four significant digits.
  QStringList Labels() const {
    QStringList texts;
    for (const QLabel* label : PanelLabels()) texts.append(label->text());
    return texts;
  }
  // Their tooltips' first lines, and what "Copy" takes from each: every digit.
  QStringList FullLabels() const {
    QStringList texts;
    for (const QLabel* label : PanelLabels()) {
      EXPECT_EQ(ValueCopyText(*label), label->toolTip().section('\n', 0, 0));
      texts.append(label->toolTip().section('\n', 0, 0));
    }
    return texts;
  }
  static QStringList LabelsOf(const NeymanPearsonPoint& point,
                              const std::function<QString(double)>& number) {
    return {"Threshold for this rate = " + number(point.Threshold),
            "Detection probability = " + number(point.Detection),
            "d' = " + number(point.Sensitivity), "Area under the ROC = " + number(point.RocArea)};
  }
  static QStringList ReadableLabelsOf(const NeymanPearsonPoint& point) {
    return LabelsOf(point, [](double value) { return ReadableToStr(value); });
  }
  static QStringList FullLabelsOf(const NeymanPearsonPoint& point) {
    return LabelsOf(point, [](double value) { return FloatToStr(value); });
  }

  ScopedLocale locale_;
  TForm2 form_;
};

TEST_P(NeymanPearsonView, LabelsAndPointFollowTheSimulationPage) {
  const MessageRecorder messages;
  ShowCurves();
  form_.show();
  // The default rate is written in the locale's own way.
  EXPECT_EQ(form_.NeymanPearson->EditFalseAlarmRate->text(), Localised("0.001", GetParam()));

  // Samples / Pulse 25 over pulses of 16 samples averages 16 of them: d' = A sqrt(16) / s.
  form_.EditMeanS->setText(Localised("0.5", GetParam()));
  form_.EditStdS->setText(Localised("4", GetParam()));
  form_.SpinEditPulseValue->SetValue(3);
  form_.SpinEditPulseLenght->SetValue(16);
  form_.SpinEditSamplesPerPulse->SetValue(25);
  TypeRate(Localised("0.01", GetParam()));
  const ReceiverSettings averaged{.PulseValue = 3, .MeanS = 0.5, .StdS = 4, .SamplesPerPulse = 16};
  const NeymanPearsonPoint point = *NeymanPearsonAt(averaged, 0.01);
  EXPECT_EQ(Labels(), ReadableLabelsOf(point));
  EXPECT_EQ(FullLabels(), FullLabelsOf(point));
  EXPECT_EQ(Labels()[0], Localised("Threshold for this rate = 2.826", GetParam()));
  EXPECT_EQ(Labels()[2], Localised("d' = 3.000", GetParam()));
  EXPECT_DOUBLE_EQ(point.Sensitivity, 3.0);
  // The threshold holds the rate: the noise's mean plus Q^-1(0.01) averaged deviations.
  EXPECT_NEAR(point.Threshold, 0.5 + 1.0 * 2.32634787404084, 1e-12);

  // The point is on the ROC of d' 3, which differs from the System page's (5 / 1.41): drawn.
  ASSERT_EQ(form_.NeymanPearsonSeries->Count(), 1);
  EXPECT_EQ(form_.NeymanPearsonSeries->Points()[0].X, 0.01);
  EXPECT_EQ(form_.NeymanPearsonSeries->Points()[0].Y, point.Detection);
  const std::vector<RocPoint> roc = OnOffRoc(3, 1, 400);
  ASSERT_EQ(form_.SimulationRocSeries->Points().size(), roc.size());
  EXPECT_EQ(form_.SimulationRocSeries->Points()[200].Y, roc[200].Detection);

  // Settings whose d' is the System page's draw no second ROC: the point lies on the first.
  form_.TrackBarStd->SetPosition(100);  // Std 1, d' = 5
  form_.EditMeanS->setText(QStringLiteral("0"));
  form_.EditStdS->setText(QStringLiteral("4"));
  form_.SpinEditPulseValue->SetValue(5);
  ShowCurves();
  form_.PageControl1->setCurrentIndex(0);
  ShowCurves();
  EXPECT_EQ(form_.SimulationRocSeries->Count(), 0);
  const NeymanPearsonPoint same =
      *NeymanPearsonAt({.PulseValue = 5, .MeanS = 0, .StdS = 4, .SamplesPerPulse = 16}, 0.01);
  EXPECT_EQ(Labels(), ReadableLabelsOf(same));
  EXPECT_EQ(FullLabels(), FullLabelsOf(same));
  EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_P(NeymanPearsonView, ARateThatIsNoRateIsRefusedWithItsMessage) {
  ShowCurves();
  form_.show();
  struct Case {
    QString Text;
    QString Message;
  };
  const QString longText(150, QChar('7'));
  for (const Case& each : {
           Case{"abc", InvalidFloatMessage("abc")},
           Case{"", InvalidFloatMessage("")},
           Case{Localised("1.5", GetParam()), InvalidRateMessage(Localised("1.5", GetParam()))},
           Case{"0", InvalidRateMessage("0")},
           Case{"1", InvalidRateMessage("1")},
           Case{"-0" + Localised(".1", GetParam()),
                InvalidRateMessage("-0" + Localised(".1", GetParam()))},
           Case{longText, InvalidRateMessage(longText)},
       }) {
    const MessageRecorder messages;
    TypeRate(each.Text);
    EXPECT_EQ(messages.Messages(), QStringList{each.Message}) << each.Text.toStdString();
    // Nothing is left standing from the last good rate.
    EXPECT_EQ(Labels(), (QStringList{"Threshold for this rate = ", "Detection probability = ",
                                     "d' = ", "Area under the ROC = "}));
    // The tooltips are the formulas alone again.
    for (const QLabel* label : PanelLabels()) {
      EXPECT_EQ(label->toolTip().count('\n'), 1) << label->toolTip().toStdString();
    }
    EXPECT_EQ(form_.NeymanPearsonSeries->Count(), 0);
    TypeRate(Localised("0.001", GetParam()));
    EXPECT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(form_.NeymanPearsonSeries->Count(), 1);
  }
  EXPECT_TRUE(InvalidRateMessage(longText).contains(QChar(0x2026)));
  EXPECT_TRUE(InvalidRateMessage("2").startsWith("'2' is not a valid false alarm rate"));
}

INSTANTIATE_TEST_SUITE_P(Locales, NeymanPearsonView, PointAndCommaLocales(), LocaleName);

}  // namespace
}  // namespace trelvane::testing
