// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of both exercise windows, asked as a reader asks, through the
// accessibility interface: every value bar in its label's units and number format, every chart
// by name with a description that follows what it shows, and the result labels as their text.
#include "common/ui/locale_number.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace trelvane::testing {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(face, nullptr) << widget->objectName().toStdString();
  return face;
}

// '.' in `text` as the default locale writes a decimal separator.
QString Local(QString text) { return text.replace(QLatin1Char('.'), QLocale().decimalPoint()); }

// A bar, what a reader hears of it in a new window, and after one step to the right.
struct BarReading {
  const char* Bar;
  const char* Before;  // with '.' for the locale's separator
  const char* After;
};

void ExpectBarsRead(ExerciseWindow& form, const std::vector<BarReading>& readings) {
  for (const BarReading& reading : readings) {
    SCOPED_TRACE(reading.Bar);
    auto* bar = form.findChild<TrackBar*>(QString::fromLatin1(reading.Bar));
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* face = Accessible(bar);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Description), Local(reading.Before));
    // The value alone is the description's last word: the name before it is the unit's.
    EXPECT_EQ(face->text(QAccessible::Value), Local(reading.Before).section(' ', -1));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(face->text(QAccessible::Description), Local(reading.After));
  }
}

template <typename Form>
void ExpectValueBarsRead(const QLocale& locale, const std::vector<BarReading>& readings) {
  const ScopedLocale scoped(locale);
  Form form;
  ExpectBarsRead(form, readings);
}

TEST(ScreenReaders, ValueBarsReadTheValueTheirLabelsShow) {
  const std::vector<BarReading> shared{{"TrackBarStd", "Std 1.41", "Std 1.42"},
                                       {"TrackBarPith", "P(1) 0.5", "P(1) 0.51"},
                                       {"TrackBarChartLeftAxisMax", "Zoom 15", "Zoom 16"},
                                       {"TrackBar1", "Zoom 500", "Zoom 501"}};
  std::vector<BarReading> form1 = shared;
  form1.push_back({"TrackBarMean", "Mean 2", "Mean 2.01"});
  form1.push_back({"TrackBarG1", "G1 1", "G1 1.1"});
  std::vector<BarReading> form2 = shared;
  form2.push_back({"TrackBarMean", "Mean 5", "Mean 5.01"});
  form2.push_back({"TrackBarG1", "G1 2.5", "G1 2.6"});
  form2.push_back({"TrackBarPithS", "P1 0.5", "P1 0.51"});
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    ExpectValueBarsRead<TForm1>(locale, form1);
    ExpectValueBarsRead<TForm2>(locale, form2);
  }
}

// A bar's description says what its label says, with " = " as a space: moved anywhere, by the
// program or by a reader setting its value, the two never part.
TEST(ScreenReaders, ValueBarsFollowTheirLabelsWhereverTheyMove) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    TForm1 form;
    const std::pair<TrackBar*, QLabel*> rows[] = {{form.TrackBarStd, form.LabelStd},
                                                  {form.TrackBarMean, form.LabelMean},
                                                  {form.TrackBarG1, form.LabelG1}};
    for (const auto& [bar, label] : rows) {
      SCOPED_TRACE(bar->objectName().toStdString());
      QAccessibleInterface* face = Accessible(bar);
      ASSERT_NE(face, nullptr);
      for (const int position : {bar->minimum(), 137, bar->maximum()}) {
        bar->SetPosition(position);
        EXPECT_EQ(face->text(QAccessible::Description),
                  label->text().replace(QStringLiteral(" = "), QStringLiteral(" ")));
      }
    }
  }
}

// The value a reader reads and sets is in the label's units, not the bar's positions.
TEST(ScreenReaders, ValueBarsTakeAndGiveValuesInTheirUnits) {
  const ScopedLocale scoped(CommaLocale());
  TForm1 form;
  QAccessibleValueInterface* value = Accessible(form.TrackBarStd)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 1.41);
  EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 15);
  EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.01);
  value->setCurrentValue(2.5);
  EXPECT_EQ(form.TrackBarStd->Position(), 250);
  EXPECT_EQ(form.LabelStd->text(), "Std = 2,5");
  // Beyond the range the bar stops at its end, as a drag does.
  value->setCurrentValue(1e300);
  EXPECT_EQ(form.LabelStd->text(), "Std = 15");
  value->setCurrentValue(-1e300);
  EXPECT_EQ(form.LabelStd->text(), "Std = 0,5");

  QAccessibleValueInterface* g1 = Accessible(form.TrackBarG1)->valueInterface();
  ASSERT_NE(g1, nullptr);
  g1->setCurrentValue(2.3);
  EXPECT_EQ(form.LabelG1->text(), "G1 = 2,3");
  EXPECT_DOUBLE_EQ(g1->currentValue().toDouble(), 2.3);
}

TEST(ScreenReaders, EveryChartHasANameAndADescription) {
  const ScopedLocale scoped(PointLocale());
  std::vector<std::unique_ptr<ExerciseWindow>> forms;
  forms.push_back(std::make_unique<TForm1>());
  forms.push_back(std::make_unique<TForm2>());
  for (const auto& form : forms) {
    // The pages draw their charts when shown.
    for (int page = 0; page < form->PageControl1->count(); ++page) {
      form->PageControl1->setCurrentIndex(page);
    }
    const QList<Chart*> charts = form->findChildren<Chart*>();
    EXPECT_GE(charts.size(), 7);  // System 2, Simulation 3, Theory 1, Curves 1
    for (Chart* chart : charts) {
      SCOPED_TRACE(chart->objectName().toStdString());
      QAccessibleInterface* face = Accessible(chart);
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(face->role(), QAccessible::Chart);
      if (!chart->Title().isEmpty()) {
        EXPECT_EQ(face->text(QAccessible::Name), chart->Title());
      }
      EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
      EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
    }
  }
}

// The density chart tells where the thresholds stand and the error they give, as the labels do,
// and follows the bars.
TEST(ScreenReaders, DensityChartTellsItsThresholdsAndError) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    TForm1 form1;
    QAccessibleInterface* face1 = Accessible(form1.Chart2);
    ASSERT_NE(face1, nullptr);
    EXPECT_EQ(face1->text(QAccessible::Name), "P . D . F");
    const auto expected = [](const QString& thresholds, const QLabel& pe, double peak) {
      return thresholds + "; " + pe.text() + "; peak density " + FloatToStr(peak);
    };
    EXPECT_EQ(
        face1->text(QAccessible::Description),
        expected(Local("Thresholds at -1 and 1"), *form1.LabelPAllError, form1.MaxDistrValue));
    QTest::keyClick(form1.TrackBarG1, Qt::Key_Right);
    EXPECT_EQ(
        face1->text(QAccessible::Description),
        expected(Local("Thresholds at -1.1 and 1.1"), *form1.LabelPAllError, form1.MaxDistrValue));

    TForm2 form2;
    QAccessibleInterface* face2 = Accessible(form2.Chart2);
    ASSERT_NE(face2, nullptr);
    QTest::keyClick(form2.TrackBarStd, Qt::Key_Left);
    EXPECT_EQ(face2->text(QAccessible::Description),
              expected(Local("Threshold at 2.5"), *form2.LabelPAllError, form2.MaxDistrValue));
  }
}

// A curve is told by its range and its last point, and the telling follows a new curve.
TEST(ScreenReaders, CurveChartTellsItsRangeAndLastPoint) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    TForm2 form;
    CurvesPage& page = *form.TabSheet4;
    QAccessibleInterface* face = Accessible(page.CurveChart);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Description), "No data");
    for (const auto& [from, to, step] :
         {std::tuple{"-5", "15", "1"}, std::tuple{"0", "10", "2.5"}}) {
      page.EditFromDb->setText(from);
      page.EditToDb->setText(to);
      page.EditStepDb->setText(Local(step));
      form.CurvesDrawBtnClick();
      const std::vector<ChartPoint>& exact = page.ExactErrorSeries->Points();
      ASSERT_FALSE(exact.empty());
      EXPECT_EQ(face->text(QAccessible::Description),
                QStringLiteral("Exact Pe: %1 points, SNR (dB) from %2 to %3, the last %4 at %3")
                    .arg(exact.size())
                    .arg(from, to, FloatToStr(exact.back().Y)));
    }
  }
}

// Labels are read as their text; a label whose text is a bare number says what it counts.
TEST(ScreenReaders, ResultLabelsAreReadAsTheirText) {
  const ScopedLocale scoped(PointLocale());
  TForm1 form;
  form.SimulationBtnClick();
  std::vector<QLabel*> labels{form.LabelADError,
                              form.LabelMaxDistrValue,
                              form.LabelOverLapedArea,
                              form.LabelPQError,
                              form.LabelPAError,
                              form.LabelKError,
                              form.LabelPAllError,
                              form.LabelMinValue,
                              form.Label11,
                              form.Label9,
                              form.Label10,
                              form.Label12,
                              form.TabSheet3->LabelSimulatedError,
                              form.TabSheet3->LabelExpectedError,
                              form.TabSheet4->LabelCurveStatus};
  for (QLabel* label : labels) {
    SCOPED_TRACE(label->objectName().toStdString());
    QAccessibleInterface* face = Accessible(label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), label->text());
    EXPECT_FALSE(label->text().isEmpty());
  }
  QAccessibleInterface* zoom = Accessible(form.Label6);
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->text(QAccessible::Name), "500");
  EXPECT_EQ(zoom->text(QAccessible::Description), "Samples in view");
}

}  // namespace
}  // namespace trelvane::testing
