// What the Curves page makes of the keyboard: a run started and cancelled with Space.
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

void ShowCurvesPage(ExerciseWindow& form) { form.PageControl1->setCurrentWidget(form.TabSheet4); }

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

}  // namespace
}  // namespace trelvane::testing
