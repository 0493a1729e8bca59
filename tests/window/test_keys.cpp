// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise windows' keys, pressed as a user presses them on the focused control of an
// active window: the pages by number and by Ctrl+Tab, the Curves page's run and cancel, and the
// help of the page shown.
#include "common/ui/help_window.h"
#include "curves_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// A window of each project, shown and active, as a user has it.
template <typename Form>
std::unique_ptr<ExerciseWindow> ActiveWindow() {
  auto form = std::make_unique<Form>();
  form->show();
  QApplication::setActiveWindow(form.get());
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return form;
}

// A key pressed where the focus is, as the keyboard sends it.
void Press(ExerciseWindow& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : &form, key, modifiers);
}

// A control of each page that takes the focus: a value bar, an edit, the table, the chart.
QWidget* FocusOnPage(ExerciseWindow& form, int page) {
  QWidget* controls[] = {form.TrackBarStd, form.EditMeanS, form.TabSheet3->TheoryTable,
                         form.TabSheet4->CurveChart, form.TabSheet5->HistogramChart};
  return controls[page];
}

template <typename Form>
void ExpectPageKeys() {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    const std::unique_ptr<ExerciseWindow> form = ActiveWindow<Form>();
    QTabWidget& pages = *form->PageControl1;
    const Qt::Key numbers[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    const int count = static_cast<int>(std::size(numbers));
    ASSERT_EQ(pages.count(), count);
    // From every page to every page by number, with the focus on a control of the page shown.
    for (int from = 0; from < count; ++from) {
      for (int to = 0; to < count; ++to) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        pages.setCurrentIndex(from);
        FocusOnPage(*form, from)->setFocus();
        Press(*form, numbers[to], Qt::ControlModifier);
        EXPECT_EQ(pages.currentIndex(), to);
      }
    }
    // Ctrl+Tab forward and Ctrl+Shift+Tab back, round the ends, from a control of each page.
    for (int from = 0; from < count; ++from) {
      SCOPED_TRACE("Ctrl+Tab from " + std::to_string(from));
      pages.setCurrentIndex(from);
      FocusOnPage(*form, from)->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), FocusOnPage(*form, from));
      Press(*form, Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_EQ(pages.currentIndex(), (from + 1) % count);
      pages.setCurrentIndex(from);
      FocusOnPage(*form, from)->setFocus();
      Press(*form, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ(pages.currentIndex(), (from + count - 1) % count);
    }
  }
}

TEST(WindowKeys, CtrlNumberAndCtrlTabSwitchPages) {
  ExpectPageKeys<TForm1>();
  ExpectPageKeys<TForm2>();
}

// Ctrl+R runs the curve wherever the focus is on the Curves page, and Escape cancels it; on
// another page neither does anything, and Escape never closes the window.
template <typename Form>
void ExpectRunAndCancelKeys() {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    MessageRecorder messages;
    // On the heap and watched: a window that closed would delete itself.
    QPointer<ExerciseWindow> form(new Form);
    SetCurve(*form, "-5", "15", "1", 1'000'000'000);
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    CurvesPage& page = *form->TabSheet4;

    // Another page shown: the Curves page's keys do nothing.
    form->PageControl1->setCurrentIndex(0);
    form->TrackBarStd->setFocus();
    Press(*form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(form->CurveRunning());
    Press(*form, Qt::Key_Escape);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());

    form->PageControl1->setCurrentWidget(&page);
    page.EditToDb->setFocus();
    Press(*form, Qt::Key_Escape);  // nothing to cancel
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->CurveRunning());

    Press(*form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(form->CurveRunning());
    EXPECT_TRUE(page.LabelCurveStatus->text().startsWith("Running: "));
    // "Run" cannot be pressed while the run goes on: a second Ctrl+R starts nothing new.
    Press(*form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(page.LabelCurveStatus->text().startsWith("Running: "));

    Press(*form, Qt::Key_Escape);
    EXPECT_FALSE(form->CurveRunning());
    EXPECT_TRUE(page.LabelCurveStatus->text().startsWith("Cancelled: "));
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    Press(*form, Qt::Key_Escape);  // once more, with nothing running
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.Messages().isEmpty());
    delete form;
  }
}

TEST(WindowKeys, CtrlRRunsAndEscapeCancelsTheCurve) {
  ExpectRunAndCancelKeys<TForm1>();
  ExpectRunAndCancelKeys<TForm2>();
}

// The heading whose line stands at the top of the help's view.
QString HeadingAtTop(const QTextBrowser& browser) {
  const int top = browser.verticalScrollBar()->value();
  QString heading;
  const QTextDocument& document = *browser.document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    const QRectF place = document.documentLayout()->blockBoundingRect(block);
    if (place.top() > top + 1) break;
    heading = block.text();
  }
  return heading;
}

// F1 opens the help at the user's guide's section of the page shown, from any page, in one help
// window of the exercise window's own, with the guide's pictures built in.
template <typename Form>
void ExpectHelpOfEachPage() {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    const std::unique_ptr<ExerciseWindow> form = ActiveWindow<Form>();
    EXPECT_EQ(form->Help(), nullptr);
    const char* sections[] = {"The System page: ", "The Simulation page: ", "The Theory page: ",
                              "The Curves page: ", "The Histogram page: "};
    HelpWindow* help = nullptr;
    for (int page = 0; page < static_cast<int>(std::size(sections)); ++page) {
      SCOPED_TRACE(sections[page]);
      QApplication::setActiveWindow(form.get());
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
      form->PageControl1->setCurrentIndex(page);
      FocusOnPage(*form, page)->setFocus();
      Press(*form, Qt::Key_F1);
      ASSERT_NE(form->Help(), nullptr);
      if (help == nullptr) help = form->Help();
      EXPECT_EQ(form->Help(), help);  // one help window, shown again
      EXPECT_TRUE(help->isVisible());
      EXPECT_GT(help->Browser->verticalScrollBar()->value(), 0);
      EXPECT_TRUE(HeadingAtTop(*help->Browser).startsWith(QString::fromLatin1(sections[page])))
          << HeadingAtTop(*help->Browser).toStdString();
    }
    EXPECT_TRUE(help->Browser->toPlainText().contains("Keys"));
    const QVariant picture = help->Browser->loadResource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("screenshots/launcher.png")));
    EXPECT_FALSE(picture.toByteArray().isEmpty());
  }
}

TEST(WindowKeys, F1OpensTheHelpAtThePageShown) {
  ExpectHelpOfEachPage<TForm1>();
  ExpectHelpOfEachPage<TForm2>();
}

}  // namespace
}  // namespace trelvane::testing
