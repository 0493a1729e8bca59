// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both exercise windows under hostile use, through their real controls: entries typed key by key,
// texts that are no numbers, astronomic values, clicks and closes that arrive while a run holds
// the event loop.
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "queued_input.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::testing {
namespace {

template <class Form>
class HostileInput : public ::testing::Test {};

using Forms = ::testing::Types<TForm1, TForm2>;
TYPED_TEST_SUITE(HostileInput, Forms);

const QString kMessageTail = QStringLiteral(" is not a valid floating point value");

// The four spin edits of a Simulation page, in the order of their fields.
template <class Form>
std::vector<SpinEdit*> SpinEdits(const Form& form) {
  return {form.SpinEditSamples, form.SpinEditPulseLenght, form.SpinEditPulseValue,
          form.SpinEditSamplesPerPulse};
}
template <class Form>
std::vector<int> SpinFields(const Form& form) {
  return {form.NumberOfSamples, form.PulseLength, form.PulseValue, form.SamplesPerPulse};
}

// Shows the window on its Simulation page, as a user sees it while a run paints the gauge; false
// when the window never appears.
template <class Form>
bool ShowSimulationPage(Form& form) {
  form.PageControl1->setCurrentWidget(form.TabSheet2);
  form.show();
  return QTest::qWaitForWindowExposed(&form);  // else the gauge would not paint
}

// Keys typed into the four entries, then a click on "Draw Signals" or "Simulate" without a focus
// change: the run reads each entry brought into its range (a text that is no integer reads as
// the minimum), every box then shows what the run read, and a keystroke that makes no integer
// (a group separator of either kind) never reaches the box. Noiseless pulses and a threshold of
// 0.5 make every decision right, whatever pulse value the run read.
TYPED_TEST(HostileInput, TypedEntriesAreReadAsTheBoxesShowThem) {
  struct Case {
    QStringList Typed;  // samples, pulse length, pulse value, samples per pulse
    bool Simulate;
    std::vector<int> Read;  // the fields, and what the boxes show afterwards
    int Pulses;             // reported by "Simulate"
  };
  const Case cases[] = {
      {{"6000000", "5", "2", "1"}, true, {5000000, 5, 2, 1}, 1000000},
      {{"2,000", "5", "2", "1"}, true, {2000, 5, 2, 1}, 400},
      {{"2.000", "5", "2", "1"}, true, {2000, 5, 2, 1}, 400},
      {{"10000", "1", "250", "0"}, false, {10000, 5, 100, 1}, 0},
      {{"10000", "5", "-2147483648", "500"}, true, {10000, 5, 1, 5}, 2000},
      {{"10000", "5", "-3", "1"}, true, {10000, 5, 1, 1}, 2000},
      {{"5000005", "5", "7", "3"}, false, {5000000, 5, 7, 3}, 0},
      {{"100000000", "100", "100", "100"}, true, {5000000, 100, 100, 100}, 50000},
      {{"", "", "", ""}, true, {10, 5, 1, 1}, 2},
      {{"-", "+", "-0", "+7"}, true, {10, 5, 1, 5}, 2},
  };
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    const ScopedSeed seed;
    MessageRecorder messages;
    TypeParam form;
    form.EditStdS->setText("0");
    form.EditG1S->setText(Localised("0.5", locale));
    const std::vector<SpinEdit*> spins = SpinEdits(form);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Typed.join(" / ").toStdString());
      for (std::size_t i = 0; i < spins.size(); ++i) {
        TypeInto(spins[i], c.Typed[static_cast<qsizetype>(i)]);
        QString kept = c.Typed[static_cast<qsizetype>(i)];
        kept.remove(',').remove('.');
        EXPECT_EQ(spins[i]->text(), kept) << i;  // every integer keystroke is kept
      }
      (c.Simulate ? form.SimulationBtn : form.CreateSignalsBtn)->click();
      ASSERT_EQ(messages.Messages(), QStringList());
      EXPECT_EQ(SpinFields(form), c.Read);
      for (std::size_t i = 0; i < spins.size(); ++i) {
        EXPECT_EQ(spins[i]->text(), QString::number(c.Read[i])) << i;
      }
      const double value = c.Read[2];
      ASSERT_EQ(form.Signal.size(), static_cast<std::size_t>(c.Read[0]));
      EXPECT_TRUE(std::all_of(form.Signal.begin(), form.Signal.end(), [value](double sample) {
        return sample == value || sample == 0 || sample == -value;
      }));
      if (form.Signal.size() >= 1000) {  // a few random on-off pulses may all be off
        EXPECT_EQ(*std::max_element(form.Signal.begin(), form.Signal.end()), value);
      }
      if (c.Simulate) {
        EXPECT_EQ(form.Label11->text(), QStringLiteral("Number Of Pulses = %1").arg(c.Pulses));
        EXPECT_EQ(form.Label9->text(), "Total Errors = 0");
        ASSERT_EQ(form.Decisions.size(), static_cast<std::size_t>(c.Pulses));
        for (std::size_t p = 0; p < form.Decisions.size(); ++p) {
          ASSERT_EQ(form.Decisions[p], form.Signal[p * static_cast<std::size_t>(c.Read[1])]) << p;
        }
      }
    }
  }
}

// A real mouse click on a button moves the focus first: the entry left behind brings what was
// typed into its range before the handler runs, and the run reads what the entry then shows.
TYPED_TEST(HostileInput, MouseClickCommitsTheTypedEntryBeforeTheRun) {
  const ScopedLocale scopedLocale(CommaLocale());
  const ScopedSeed seed;
  MessageRecorder messages;
  TypeParam form;
  ASSERT_TRUE(ShowSimulationPage(form));
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QStringList seenBeforeTheHandler;
  // "released" comes just before "clicked", whose handler reads the entry.
  QObject::connect(form.SimulationBtn, &QPushButton::released,
                   [&] { seenBeforeTheHandler.append(form.SpinEditSamples->text()); });

  form.SpinEditSamples->setFocus();
  TypeInto(form.SpinEditSamples, "6000000");
  EXPECT_EQ(form.SpinEditSamples->text(), "6000000");
  QTest::mouseClick(form.SimulationBtn, Qt::LeftButton);
  EXPECT_EQ(seenBeforeTheHandler, QStringList{"5000000"});
  EXPECT_EQ(form.NumberOfSamples, 5000000);
  EXPECT_EQ(form.Label11->text(), "Number Of Pulses = 1000000");
  EXPECT_TRUE(messages.Messages().isEmpty());
}

// Texts that are no number in the locale, in each edit and through either button: the exact
// message, once, and nothing generated.
TYPED_TEST(HostileInput, MalformedNumbersAreRefusedWithTheExactMessage) {
  // Written with a decimal point; each locale writes them with its own separator.
  const QStringList malformed = {
      "",     " ",   "\t",  "abc",      "1.5.2",  "1..5",   ".",          "-",          "+",
      "-.",   "1e",  "1e+", "e5",       "--1",    "+-1",    "1 5",        "0x10",       "inf",
      "-inf", "nan", "NaN", "Infinity", "1e309",  "-1e400", "1.8e308",    "1e99999999", "1d5",
      "1.5f", "5%",  "€5",  "1e5.5",    "\u0661", "\u00bd", "1\u00a0000", "'1'"};
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    MessageRecorder messages;
    TypeParam form;
    QStringList texts;
    for (const QString& text : malformed) texts.append(Localised(text, locale));
    // The other locale's separators.
    texts.append(locale.decimalPoint() == "." ? QStringList{"1,5", "1,000.5", "2,000"}
                                              : QStringList{"1.5", "1.000,5", "2.000"});
    QLineEdit* const edits[] = {form.EditMeanS, form.EditStdS, form.EditG1S};
    const QStringList good = {"0", Localised("1.414", locale), Localised("0.5", locale)};
    for (const QString& text : texts) {
      for (int e = 0; e < 3; ++e) {
        for (QPushButton* button : {form.CreateSignalsBtn, form.SimulationBtn}) {
          SCOPED_TRACE(("'" + text + "' in edit " + QString::number(e)).toStdString());
          for (int other = 0; other < 3; ++other) {
            edits[other]->setText(other == e ? text : good[other]);
          }
          const qsizetype before = messages.Messages().size();
          button->click();
          ASSERT_EQ(messages.Messages().mid(before), QStringList{"'" + text + "'" + kMessageTail});
          EXPECT_TRUE(form.Signal.empty());
        }
      }
    }
    EXPECT_EQ(messages.Messages().size(), texts.size() * 6);
  }
}

// A text of 10,000 characters with blanks: the message quotes its first 100 characters and an
// ellipsis, and its box fits on the screen with its OK button.
TYPED_TEST(HostileInput, MessageOfAHugeTextFitsOnTheScreen) {
  const ScopedLocale scopedLocale(CommaLocale());
  MessageRecorder messages;
  TypeParam form;
  QString huge;
  while (huge.size() < 10000) huge += QStringLiteral("1,5 abc ");
  huge.truncate(10000);
  form.EditStdS->setText(huge);
  form.SimulationBtn->click();
  const QString expected = "'" + huge.left(100) + QChar(0x2026) + "'" + kMessageTail;
  ASSERT_EQ(messages.Messages(), QStringList{expected});

  QMessageBox box(QMessageBox::Information, QStringLiteral("Trelvane"), expected, QMessageBox::Ok);
  box.show();
  QCoreApplication::processEvents();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(box.frameGeometry().width(), screen.width());
  EXPECT_LE(box.frameGeometry().height(), screen.height());
  EXPECT_LE(box.height(), 200);  // a few lines, not a column of them
  box.close();
}

// Astronomic but finite noise and thresholds: each draws and decides, no message, every pulse
// counted and the error share between 0 and 1.
TYPED_TEST(HostileInput, ExtremeFiniteValuesAreDrawnAndDecided) {
  const ScopedLocale scopedLocale(PointLocale());
  const ScopedSeed seed;
  MessageRecorder messages;
  TypeParam form;
  struct Case {
    const char* Mean;
    const char* Deviation;
    const char* Threshold;
  };
  const Case cases[] = {{"-1e300", "1e308", "1.225"},   {"1e308", "1e308", "-1e300"},
                        {"0", "1e308", "1e308"},        {"1e308", "0", "1e308"},
                        {"-1e308", "0", "-1e308"},      {"1.7976931348623157e308", "-1e308", "0"},
                        {"4e-320", "1e-300", "-4e-320"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Mean) + " / " + c.Deviation + " / " + c.Threshold);
    form.EditMeanS->setText(c.Mean);
    form.EditStdS->setText(c.Deviation);
    form.EditG1S->setText(c.Threshold);
    for (const int samplesPerPulse : {1, 5}) {
      form.SpinEditSamplesPerPulse->SetValue(samplesPerPulse);
      form.CreateSignalsBtn->click();
      form.SimulationBtn->click();
      ASSERT_EQ(messages.Messages(), QStringList());
      EXPECT_EQ(form.Label11->text(), "Number Of Pulses = 2000");
      EXPECT_EQ(form.Decisions.size(), 2000u);
      EXPECT_GE(form.MeanError, 0);
      EXPECT_LE(form.MeanError, 1);
      EXPECT_EQ(form.Label9->text(), QStringLiteral("Total Errors = %1").arg(form.TotalErrors));
      for (Chart* chart : ChartsOf(form)) EXPECT_FALSE(chart->Render(662, 112).isNull());
    }
  }
}

// Clicks that arrive while "Simulate" holds the event loop wait until the run ends and are then
// handled in the order they came; none starts inside the run.
TYPED_TEST(HostileInput, ClicksDuringARunAreHandledAfterItInOrder) {
  const ScopedLocale scopedLocale(PointLocale());
  const ScopedSeed seed;
  MessageRecorder messages;
  TypeParam form;
  ASSERT_TRUE(ShowSimulationPage(form));
  form.SpinEditSamples->SetValue(1000000);

  std::vector<QString> handled;
  const auto record = [&](QPushButton* button, const QString& name) {
    QObject::connect(button, &QPushButton::clicked, [&, name] {
      handled.push_back(form.Gauge1->isVisible() ? name + " inside a run" : name);
    });
  };
  record(form.SimulationBtn, "Simulate");
  record(form.CreateSignalsBtn, "Draw Signals");
  const DuringRun during(form.Gauge1, [&] {
    PostTyping(form.SpinEditSamples, "20000");  // typed before the clicks, read by them
    PostClick(form.CreateSignalsBtn);
    PostClick(form.SimulationBtn);
    PostClick(form.CreateSignalsBtn);
  });
  form.SimulationBtn->click();
  EXPECT_TRUE(during.Ran());
  EXPECT_EQ(handled, std::vector<QString>{"Simulate"});
  EXPECT_EQ(form.Label11->text(), "Number Of Pulses = 200000");
  EXPECT_EQ(form.BarSeries3->Count(), 0);

  QCoreApplication::processEvents();
  EXPECT_EQ(handled,
            (std::vector<QString>{"Simulate", "Draw Signals", "Simulate", "Draw Signals"}));
  EXPECT_EQ(form.Label11->text(), "Number Of Pulses = 4000");
  EXPECT_EQ(form.BarSeries3->Count(), 20000);
  EXPECT_EQ(form.SpinEditSamples->text(), "20000");
  EXPECT_TRUE(form.Gauge1->isHidden());
  EXPECT_EQ(messages.Messages(), QStringList());
}

// Closing a window while its run holds the event loop, by the title bar or by its "Close" button:
// the run ends and reports, then the window closes and is freed.
TYPED_TEST(HostileInput, WindowClosedDuringARunIsFreedAfterIt) {
  const ScopedLocale scopedLocale(CommaLocale());
  const ScopedSeed seed;
  MessageRecorder messages;
  for (const bool byTitleBar : {true, false}) {
    SCOPED_TRACE(byTitleBar ? "title bar" : "Close button");
    QPointer<TypeParam> form = new TypeParam();
    ASSERT_TRUE(ShowSimulationPage(*form));
    form->SpinEditSamples->SetValue(500000);
    const DuringRun during(form->Gauge1, [&] {
      if (byTitleBar) {
        QCoreApplication::postEvent(form->windowHandle(), new QCloseEvent());
      } else {
        PostClick(form->CloseBtn);
      }
    });
    form->SimulationBtn->click();
    EXPECT_TRUE(during.Ran());
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->Label11->text(), "Number Of Pulses = 100000");
    EXPECT_TRUE(form->isVisible());

    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    delete form.data();
  }
  EXPECT_EQ(messages.Messages(), QStringList());
}

}  // namespace
}  // namespace trelvane::testing
