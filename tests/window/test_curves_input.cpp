// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Curves page makes of the keyboard and of what is typed: a run started and cancelled
// with Space, options of the Simulation page that a curve does or does not need, and the pulses
// per point.
#include "curves_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

void PressSpaceOnFocus() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }

// Tab from "Draw" to "Run" and Space: the run starts with the focus on "Cancel", so a second
// Space cancels it instead of reaching the window's "Close"; when the run ends, by "Cancel" or
// by itself, the focus is back on "Run".
TEST(CurvesKeyboard, SpaceRunsAndCancelsWithoutLeavingThePage) {
  const ScopedLocale locale(PointLocale());
  MessageRecorder messages;
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "ends by itself");
    // On the heap: a window that closes deletes itself.
    QPointer<TForm1> form(new TForm1);
    SetCurve(*form, "-5", "15", "1", cancel ? 1'000'000'000 : 1000);
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ShowCurvesPage(*form);
    CurvesPage& page = *form->TabSheet4;
    page.DrawCurveBtn->setFocus();
    QTest::keyClick(page.DrawCurveBtn, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page.RunCurveBtn);

    PressSpaceOnFocus();
    ASSERT_TRUE(form->CurveRunning());
    EXPECT_EQ(QApplication::focusWidget(), page.CancelCurveBtn);
    if (cancel) {
      PressSpaceOnFocus();
    } else {
      ASSERT_TRUE(WaitForCurveRun(*form));
    }
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->CurveRunning());
    EXPECT_EQ(QApplication::focusWidget(), page.RunCurveBtn);
    EXPECT_TRUE(page.LabelCurveStatus->text().startsWith(cancel ? "Cancelled: " : "21 points"));
    delete form;
  }
  EXPECT_TRUE(messages.Messages().isEmpty());
}

// A field of the Simulation page as a case sets it, and what Draw and Run say of it.
struct FieldCase {
  const char* Field;  // the edit's object name
  const char* Text;
  const char* Message;  // nothing: the curve does not read the field
};

template <typename Form>
void ExpectFieldsReadForTheCurveOnly(const QLocale& locale) {
  const ScopedLocale scopedLocale(locale);
  MessageRecorder messages;
  for (const FieldCase& c :
       {FieldCase{"EditMeanS", "abc",
                  "\"Mean Value\" on the Simulation page: 'abc' is not a valid floating point "
                  "value"},
        FieldCase{"EditG1S", "",
                  "\"Threshold (G1)\" on the Simulation page: '' is not a valid floating point "
                  "value"},
        FieldCase{"EditG1S", "1x5",
                  "\"Threshold (G1)\" on the Simulation page: '1x5' is not a valid floating "
                  "point value"},
        FieldCase{"EditStdS", "", nullptr}, FieldCase{"EditStdS", "abc", nullptr}}) {
    SCOPED_TRACE(std::string(c.Field) + " '" + c.Text + "'");
    const qsizetype start = messages.Messages().size();
    Form form;
    SetCurve(form, "-5", "15", "1", 1000);
    ShowCurvesPage(form);
    CurvesPage& page = *form.TabSheet4;
    const std::vector<ChartPoint> curve = page.ExactErrorSeries->Points();
    ASSERT_EQ(curve.size(), 21U);

    // Edited on the Simulation page, with a new amplitude the curve would follow.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.template findChild<QLineEdit*>(c.Field)->setText(c.Text);
    form.SpinEditPulseValue->SetValue(form.SpinEditPulseValue->Value() + 1);
    ShowCurvesPage(form);
    if (c.Message == nullptr) {
      EXPECT_NE(page.ExactErrorSeries->Points(), curve);
      page.DrawCurveBtn->click();
      page.RunCurveBtn->click();
      EXPECT_TRUE(form.CurveRunning());
      ASSERT_TRUE(WaitForCurveRun(form));
      EXPECT_TRUE(page.LabelCurveStatus->text().startsWith("21 points simulated"));
      EXPECT_EQ(messages.Messages().size(), start);
      continue;
    }
    // Merely shown: no message, and the curve as it was.
    EXPECT_EQ(messages.Messages().size(), start);
    EXPECT_EQ(page.ExactErrorSeries->Points(), curve);
    for (QPushButton* button : {page.DrawCurveBtn, page.RunCurveBtn}) {
      const qsizetype before = messages.Messages().size();
      button->click();
      ASSERT_EQ(messages.Messages().size(), before + 1);
      EXPECT_EQ(messages.Messages().back(), c.Message);
      EXPECT_FALSE(form.CurveRunning());
      EXPECT_EQ(page.ExactErrorSeries->Points(), curve);
    }
  }
}

class CurvesFields : public ::testing::TestWithParam<QLocale> {};

// A curve reads only the Simulation page's fields it needs, and a bad one is named with its page
// when Draw or Run asks for the curve, once; a page merely shown keeps its curve without a word.
TEST_P(CurvesFields, OnlyTheFieldsACurveNeedsAreReadAndNamed) {
  ExpectFieldsReadForTheCurveOnly<TForm1>(GetParam());
  ExpectFieldsReadForTheCurveOnly<TForm2>(GetParam());
}

// The Simulation page's own buttons say what they always said, and the Curves page's own edits
// refuse at Draw, not when the page is shown.
TEST_P(CurvesFields, OtherMessagesStayAsTheyWere) {
  const ScopedLocale locale(GetParam());
  MessageRecorder messages;
  TForm1 form;
  ShowCurvesPage(form);
  form.TabSheet4->EditFromDb->setText("");
  form.PageControl1->setCurrentWidget(form.TabSheet2);
  form.EditMeanS->setText("abc");
  form.CreateSignalsBtn->click();
  form.SimulationBtn->click();
  ShowCurvesPage(form);
  form.TabSheet4->DrawCurveBtn->click();
  EXPECT_EQ(messages.Messages(),
            (QStringList{"'abc' is not a valid floating point value",
                         "'abc' is not a valid floating point value",
                         "\"Mean Value\" on the Simulation page: 'abc' is not a valid floating "
                         "point value"}));
  form.EditMeanS->setText("0");
  form.TabSheet4->DrawCurveBtn->click();
  EXPECT_EQ(messages.Messages().back(), "\"From (dB)\" is empty: enter a number of decibels");
  EXPECT_EQ(messages.Messages().size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Locales, CurvesFields, PointAndCommaLocales(), LocaleName);

// What is typed into "Pulses / point" (which holds 1000000 before), what the entry shows once the
// focus has left it, and what "Run" says when pressed while the text is still as typed.
struct PulsesCase {
  const char* Typed;
  const char* AfterLeaving;
  const char* Message;  // nothing: the run goes with the count shown
};

// A cleared, partial or malformed count never becomes a run of one pulse per point: leaving the
// entry brings back its value, and a run asked for meanwhile is refused with a message. Counts
// that are whole numbers read as always, brought into the range.
TEST(CurvesPulses, BadCountsKeepThePreviousValueOrAreRefused) {
  const ScopedLocale locale(PointLocale());
  MessageRecorder messages;
  TForm1 form;
  SetCurve(form, "0", "0", "1", 1'000'000);
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ShowCurvesPage(form);
  CurvesPage& page = *form.TabSheet4;
  for (const PulsesCase& c : {
           PulsesCase{"", "1000000", "\"Pulses / point\" is empty: enter a whole number"},
           PulsesCase{"2e6", "1000000", "\"Pulses / point\": '2e6' is not a valid integer value"},
           PulsesCase{"-", "1000000", "\"Pulses / point\": '-' is not a valid integer value"},
           PulsesCase{"5000", "5000", nullptr},
           PulsesCase{"0", "1", nullptr},
       }) {
    SCOPED_TRACE(c.Typed);
    for (const bool leave : {true, false}) {
      page.SpinEditPulses->SetValue(1'000'000);
      page.SpinEditPulses->setFocus();
      TypeInto(page.SpinEditPulses, c.Typed);
      EXPECT_EQ(page.SpinEditPulses->text(), c.Typed);
      if (leave) {
        QTest::keyClick(page.SpinEditPulses, Qt::Key_Tab);
        EXPECT_EQ(page.SpinEditPulses->text(), c.AfterLeaving);
        continue;
      }
      const qsizetype before = messages.Messages().size();
      page.RunCurveBtn->click();  // no focus change: the text as typed is read
      if (c.Message == nullptr) {
        ASSERT_TRUE(WaitForCurveRun(form));
        EXPECT_EQ(page.SpinEditPulses->text(), c.AfterLeaving);
        EXPECT_TRUE(page.LabelCurveStatus->text().startsWith("1 points simulated"));
        EXPECT_EQ(messages.Messages().size(), before);
      } else {
        EXPECT_FALSE(form.CurveRunning());
        ASSERT_EQ(messages.Messages().size(), before + 1);
        EXPECT_EQ(messages.Messages().back(), c.Message);
      }
    }
  }
}

}  // namespace
}  // namespace trelvane::testing
