// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and the launcher, driven through the program's real entry: RunTrelvane runs its
// message loop while a script of queued steps clicks the launcher's buttons like a user.
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "queued_input.h"
#include "shell/command_line.h"
#include "shell/launcher_position.h"
#include "shell/launcher_window.h"
#include "shell/start_up.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using trelvane::testing::CommaLocale;
using trelvane::testing::MessageRecorder;
using trelvane::testing::ScopedLocale;

namespace {

template <class Form>
QList<Form*> OpenWindows() {
  QList<Form*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<Form*>(widget); form != nullptr && form->isVisible()) {
      windows.append(form);
    }
  }
  return windows;
}

// Clicks a launcher button and returns the window of that kind that the click opened.
template <class Form>
Form* OpenBy(QToolButton* button) {
  const QList<Form*> before = OpenWindows<Form>();
  QTest::mouseClick(button, Qt::LeftButton);
  for (Form* form : OpenWindows<Form>()) {
    if (!before.contains(form)) return form;
  }
  return nullptr;
}

// Runs the program's entry with `script` queued as its first event. A watchdog ends the loop
// with code 3 if the script leaves the launcher open.
int RunWithScript(std::function<void(TMainForm&)> script) {
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  watchdog.start(30000);
  QTimer::singleShot(0, [&script] {
    const QList<TMainForm*> launchers = OpenWindows<TMainForm>();
    if (launchers.size() != 1) {
      ADD_FAILURE() << launchers.size() << " launchers shown";
      return;
    }
    script(*launchers.front());
  });
  char name[] = "trelvane";
  char* argv[] = {name, nullptr};
  const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
  const int exitCode = RunTrelvane(1, argv);
  QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
  return exitCode;
}

TEST(Launcher, LooksAsDesignedAndTitlesTheApplication) {
  QApplication::setApplicationName(QString());
  QApplication::setApplicationDisplayName(QString());
  QPointer<TMainForm> seen;
  const int exitCode = RunWithScript([&seen](TMainForm& launcher) {
    seen = &launcher;
    EXPECT_EQ(QApplication::applicationName(), "Trelvane");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Trelvane");

    EXPECT_EQ(launcher.windowTitle(), "");
    // The keyboard starts on "Project #1", so a stray Space opens a window rather than ending
    // the program.
    EXPECT_EQ(launcher.focusWidget(), launcher.SpeedBtnProject1);
    EXPECT_EQ(launcher.size(), QSize(115, 110));
    EXPECT_EQ(launcher.minimumSize(), launcher.maximumSize());  // not resizable
    EXPECT_EQ(launcher.pos(), QPoint(0, 0));
    const Qt::WindowFlags flags = launcher.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(launcher.palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(launcher.font().pixelSize(), 11);

    const std::tuple<QToolButton*, const char*, const char*> buttons[] = {
        {launcher.SpeedBtnClose, "SpeedBtnClose", "Close"},
        {launcher.SpeedBtnProject1, "SpeedBtnProject1", "Project #1"},
        {launcher.SpeedBtnProject2, "SpeedBtnProject2", "Project #2"},
    };
    for (const auto& [button, name, caption] : buttons) {
      EXPECT_EQ(button->objectName(), name);
      EXPECT_EQ(button->text(), caption);
      EXPECT_LT(button->geometry().bottom(), launcher.height()) << name;  // fully shown
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << name;
      EXPECT_TRUE(button->autoRaise()) << name;  // flat
      EXPECT_EQ(launcher.findChild<QToolButton*>(QString::fromLatin1(name)), button);
    }
    EXPECT_FALSE(launcher.SpeedBtnProject1->isCheckable());
    EXPECT_FALSE(launcher.SpeedBtnProject2->isCheckable());

    QTest::mouseClick(launcher.SpeedBtnClose, Qt::LeftButton);
    EXPECT_TRUE(launcher.SpeedBtnClose->isChecked());  // stays pressed once clicked
    EXPECT_FALSE(launcher.isVisible());
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(seen.isNull());
}

TEST(Launcher, OpensIndependentWindowsAndFreesThemAllWhenItCloses) {
  ScopedLocale locale(CommaLocale());
  QPointer<TForm1> first1, second1;
  QPointer<TForm2> form2, closedLast;
  const int exitCode = RunWithScript([&](TMainForm& launcher) {
    first1 = OpenBy<TForm1>(launcher.SpeedBtnProject1);
    second1 = OpenBy<TForm1>(launcher.SpeedBtnProject1);
    form2 = OpenBy<TForm2>(launcher.SpeedBtnProject2);
    if (!first1 || !second1 || !form2) {
      ADD_FAILURE() << "a click opened no window";
      launcher.close();
      return;
    }
    EXPECT_NE(first1, second1);
    EXPECT_EQ(OpenWindows<TForm1>().size(), 2);
    EXPECT_EQ(OpenWindows<TForm2>().size(), 1);
    EXPECT_TRUE(launcher.isVisible());

    // Every window opens centred on the screen, so the second Project #1 window covers the
    // first; none is a child of the launcher, which stays above them all.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (QWidget* window : std::initializer_list<QWidget*>{first1, second1, form2}) {
      // The window's place is chosen before it has a frame: a client-sized rectangle at the
      // frame's corner is centred.
      EXPECT_EQ(QRect(window->frameGeometry().topLeft(), window->size()).center(), centre);
      EXPECT_EQ(window->parentWidget(), nullptr);
      EXPECT_TRUE(window->isWindow());
      EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    EXPECT_EQ(first1->geometry(), second1->geometry());

    // A bar moved in one window changes nothing in the others.
    const QString form2PeBefore = form2->LabelPAllError->text();
    first1->TrackBarStd->SetPosition(250);
    EXPECT_EQ(first1->LabelStd->text(), "Std = 2,5");
    EXPECT_EQ(second1->Std, 1.41);
    EXPECT_EQ(second1->LabelStd->text(), "Std = 1,41");
    EXPECT_EQ(form2->Std, 1.41);
    EXPECT_EQ(form2->LabelStd->text(), "Std = 1,41");
    EXPECT_EQ(form2->LabelPAllError->text(), form2PeBefore);

    // Closing one window frees it and leaves the others and the launcher.
    QTest::mouseClick(second1->CloseBtn, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second1.isNull());
    EXPECT_TRUE(first1->isVisible());
    EXPECT_TRUE(form2->isVisible());
    EXPECT_TRUE(launcher.isVisible());

    // A window closed just before the launcher, still waiting to be freed, is freed once.
    closedLast = OpenBy<TForm2>(launcher.SpeedBtnProject2);
    if (closedLast) closedLast->close();
    QTest::mouseClick(launcher.SpeedBtnClose, Qt::LeftButton);
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(first1.isNull());
  EXPECT_TRUE(form2.isNull());
  EXPECT_TRUE(closedLast.isNull());
  EXPECT_TRUE(OpenWindows<TForm1>().isEmpty());
  EXPECT_TRUE(OpenWindows<TForm2>().isEmpty());
}

// Thirty windows opened and closed one after the other: each is freed, and the launcher's list
// of windows does not grow.
TEST(Launcher, WindowsOpenedAndClosedOneByOneLeaveNothingBehind) {
  const qsizetype topLevelBefore = QApplication::topLevelWidgets().size();
  const int exitCode = RunWithScript([](TMainForm& launcher) {
    const qsizetype withLauncher = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 30; ++i) {
      SCOPED_TRACE(i);
      QPointer<QWidget> window;
      if (i % 2 == 0) {
        window = OpenBy<TForm1>(launcher.SpeedBtnProject1);
      } else {
        window = OpenBy<TForm2>(launcher.SpeedBtnProject2);
      }
      ASSERT_FALSE(window.isNull());
      EXPECT_LE(launcher.TrackedWindowCount(), 2u);  // the new window and the one closed before
      QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CloseBtn")),
                        Qt::LeftButton);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(window.isNull());
      EXPECT_EQ(QApplication::topLevelWidgets().size(), withLauncher);
    }
    launcher.close();
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevelBefore);
}

// The launcher closed while a window's run holds the event loop: the run ends and reports, then
// the program ends and frees the window.
TEST(Launcher, ClosedDuringARunEndsTheProgramAfterTheRun) {
  MessageRecorder messages;
  for (const bool byTitleBar : {true, false}) {
    SCOPED_TRACE(byTitleBar ? "title bar" : "Close button");
    QPointer<TForm2> form;
    QString reported;
    const int exitCode = RunWithScript([&](TMainForm& launcher) {
      form = OpenBy<TForm2>(launcher.SpeedBtnProject2);
      ASSERT_FALSE(form.isNull());
      form->PageControl1->setCurrentWidget(form->TabSheet2);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form));  // the gauge paints during the run
      form->SpinEditSamples->SetValue(500000);
      const trelvane::testing::DuringRun during(form->Gauge1, [&launcher, byTitleBar] {
        if (byTitleBar) {
          QCoreApplication::postEvent(launcher.windowHandle(), new QCloseEvent());
        } else {
          trelvane::testing::PostClick(launcher.SpeedBtnClose);
        }
      });
      form->SimulationBtn->click();
      EXPECT_TRUE(during.Ran());
      EXPECT_TRUE(launcher.isVisible());  // the close waits for the run
      reported = form->Label11->text();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(reported, "Number Of Pulses = 100000");
    EXPECT_TRUE(form.isNull());
  }
  EXPECT_TRUE(messages.Messages().isEmpty());
}

// Every way of pressing "Close" ends the program as a click does: the mouse, the space key, and
// each action a screen reader finds on the button (a button that stays pressed is offered as a
// check box, whose action is "Toggle") as well as "Press".
TEST(Launcher, EveryWayOfPressingCloseEndsTheProgram) {
  const auto act = [](const QString& action) {
    return [action](QToolButton* button) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
      ASSERT_NE(accessible, nullptr);
      ASSERT_NE(accessible->actionInterface(), nullptr);
      accessible->actionInterface()->doAction(action);
    };
  };
  const std::pair<QString, std::function<void(QToolButton*)>> ways[] = {
      {"mouse", [](QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
      {"space key", [](QToolButton* button) { QTest::keyClick(button, Qt::Key_Space); }},
      {"press action", act(QAccessibleActionInterface::pressAction())},
      {"toggle action", act(QAccessibleActionInterface::toggleAction())},
  };
  // Whatever pressing action a screen reader finds on the button is among those tried.
  QStringList offered;
  RunWithScript([&offered](TMainForm& launcher) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(launcher.SpeedBtnClose);
    if (accessible != nullptr && accessible->actionInterface() != nullptr) {
      offered = accessible->actionInterface()->actionNames();
    }
    launcher.close();
  });
  offered.removeAll(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(offered, QStringList{QAccessibleActionInterface::toggleAction()});

  for (const auto& [way, press] : ways) {
    SCOPED_TRACE(way.toStdString());
    QPointer<TMainForm> seen;
    QPointer<TForm1> open;
    const int exitCode = RunWithScript([&, &press = press](TMainForm& launcher) {
      seen = &launcher;
      open = OpenBy<TForm1>(launcher.SpeedBtnProject1);
      press(launcher.SpeedBtnClose);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(seen.isNull());
    EXPECT_TRUE(open.isNull());
  }
}

TEST(Launcher, ClosingByTheTitleBarAlsoEndsTheProgram) {
  QPointer<TForm2> open;
  const int exitCode = RunWithScript([&open](TMainForm& launcher) {
    open = OpenBy<TForm2>(launcher.SpeedBtnProject2);
    launcher.close();
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(open.isNull());
}

// The options on the launcher's menu are kept for the next start; a store that holds nonsense
// or cannot be read gives the defaults, a new installation's.
TEST(Launcher, KeepsItsOptionsForTheNextStartAndReadsABrokenStoreAsDefaults) {
  const QString store = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                  QStringLiteral("Trelvane"), QStringLiteral("Trelvane"))
                            .fileName();
  QFile::remove(store);
  {
    MessageRecorder messages;  // the new size takes effect at the next start, and says so
    TMainForm launcher;
    EXPECT_FALSE(launcher.ColourBlindSafeAction->isChecked());
    ASSERT_EQ(launcher.DisplaySizeActions.size(), 4U);
    EXPECT_TRUE(launcher.DisplaySizeActions[0]->isChecked());
    EXPECT_EQ(launcher.DisplaySizeActions[3]->text(), "200 %");
    launcher.ColourBlindSafeAction->trigger();
    launcher.DisplaySizeActions[2]->trigger();
    EXPECT_EQ(messages.Messages().size(), 1);
  }
  {
    const TMainForm launcher;
    EXPECT_TRUE(launcher.ColourBlindSafeAction->isChecked());
    EXPECT_TRUE(launcher.DisplaySizeActions[2]->isChecked());
    EXPECT_FALSE(launcher.DisplaySizeActions[0]->isChecked());
    EXPECT_EQ(launcher.Options().DisplaySizePercent, 150);
  }
  const std::pair<const char*, QByteArray> broken[] = {
      {"odd values", "[Options]\nColourBlindSafe=maybe\nDisplaySizePercent=130\n"},
      {"not a settings file", QByteArray("\x00\xff[[[=\n\xfe", 8)},
  };
  for (const auto& [what, content] : broken) {
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const trelvane::UserOptions options = trelvane::LoadUserOptions();
    EXPECT_FALSE(options.ColourBlindSafe) << what;
    EXPECT_EQ(options.DisplaySizePercent, 100) << what;
  }
  // A store that cannot be read at all (a folder where the file should be).
  QFile::remove(store);
  ASSERT_TRUE(QDir().mkpath(store));
  const TMainForm launcher;
  EXPECT_FALSE(launcher.ColourBlindSafeAction->isChecked());
  EXPECT_TRUE(launcher.DisplaySizeActions[0]->isChecked());
  QDir(store).removeRecursively();
}

// The options menu opens from the keyboard too, wherever the focus is on the launcher.
TEST(Launcher, OpensItsOptionsMenuWithShiftF10) {
  TMainForm launcher;
  launcher.show();
  launcher.SpeedBtnProject1->setFocus();
  ASSERT_FALSE(launcher.OptionsMenu->isVisible());
  QTest::keyClick(launcher.SpeedBtnProject1, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(launcher.OptionsMenu->isVisible());
  launcher.OptionsMenu->close();
}

// "Trelvane", last on the context menu, says in a message box which version this is and under
// which licences the program, its lessons and the libraries it uses may be handed on.
TEST(Launcher, TrelvaneEntryShowsTheVersionAndEveryLicence) {
  MessageRecorder messages;
  const TMainForm launcher;
  const QList<QAction*> entries = launcher.OptionsMenu->actions();
  ASSERT_FALSE(entries.isEmpty());
  EXPECT_EQ(entries.back(), launcher.AboutAction);
  EXPECT_EQ(entries.back()->text(), "Trelvane");
  EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());  // set apart from the options

  entries.back()->trigger();
  ASSERT_EQ(messages.Messages().size(), 1);
  const QString about = messages.Messages().front();
  // The first line is what --version prints.
  char program[] = "trelvane";
  char versionOption[] = "--version";
  char* argv[] = {program, versionOption, nullptr};
  const QString version = ReadCommandLine(2, argv).Output.trimmed();
  ASSERT_TRUE(version.startsWith("Trelvane ")) << version.toStdString();
  EXPECT_EQ(about.section('\n', 0, 0), version);

  const std::pair<const char*, QString> statements[] = {
      {"the program's licence",
       "GNU General Public License, version 3 or (at your option) any later version "
       "(GPL-3.0-or-later)"},
      {"the copyright", "Copyright 2026 The Trelvane developers."},
      {"the warranty notice", "ABSOLUTELY NO WARRANTY"},
      {"the lessons' licence",
       "Creative Commons Attribution 4.0 International licence (CC-BY-4.0)"},
      {"Qt as it runs", QStringLiteral("Qt %1, under the GNU Lesser General Public License, "
                                       "version 3")
                            .arg(QString::fromLatin1(qVersion()))},
      {"QCustomPlot", "QCustomPlot 2.1, under the GNU General Public License, version 3 or later"},
  };
  for (const auto& [what, statement] : statements) {
    EXPECT_TRUE(about.contains(statement)) << "no " << what << " in:\n" << about.toStdString();
  }
}

// The launcher opens at the top-left corner unless the user asked it to remember its place and
// the kept place is still wholly on the screens; a broken store reads as nothing kept.
TEST(Launcher, OpensWhereItWasOnlyWhenAskedAndOnlyOnAScreen) {
  const QString store = trelvane::OpenUserStore().fileName();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint inside = screen.topLeft() + QPoint(120, 80);
  const QPoint pastTheCorner = screen.bottomRight() + QPoint(10, 10);
  const QPoint overTheRightEdge(screen.right() - 50, screen.top() + 80);
  const QPoint aboveTheScreen(screen.left() + 120, screen.top() - 200);
  struct Case {
    const char* What;
    bool Remember;
    std::optional<QPoint> Kept;
    QPoint Expected;
  };
  const Case cases[] = {
      {"off, a place kept", false, inside, QPoint(0, 0)},
      {"on, a place on the screen", true, inside, inside},
      {"on, a place past the screen's corner", true, pastTheCorner, QPoint(0, 0)},
      {"on, a place half over the right edge", true, overTheRightEdge, QPoint(0, 0)},
      {"on, a place above the screen", true, aboveTheScreen, QPoint(0, 0)},
      {"on, nothing kept", true, std::nullopt, QPoint(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    QFile::remove(store);
    trelvane::UserOptions options;
    options.RememberLauncherPosition = c.Remember;
    ASSERT_TRUE(trelvane::SaveUserOptions(options));
    if (c.Kept) {
      ASSERT_TRUE(trelvane::SaveLauncherPosition(*c.Kept));
    }
    QPoint seen(-1, -1);
    bool checked = !c.Remember;
    const auto look = [&](TMainForm& launcher) {
      seen = launcher.pos();
      checked = launcher.RememberPositionAction->isChecked();
      launcher.close();
    };
    EXPECT_EQ(RunWithScript(look), 0);
    EXPECT_EQ(seen, c.Expected);
    EXPECT_EQ(checked, c.Remember);
  }

  const std::pair<const char*, QByteArray> broken[] = {
      {"odd values", "[Options]\nRememberLauncherPosition=yes\n[Launcher]\nX=120\nY=80\n"},
      {"a place that is no number",
       "[Options]\nRememberLauncherPosition=true\n"
       "[Launcher]\nX=left\nY=80\n"},
      {"not a settings file", QByteArray("\x00\xff[[[=\n\xfe", 8)},
  };
  for (const auto& [what, content] : broken) {
    SCOPED_TRACE(what);
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const TMainForm launcher;
    EXPECT_EQ(launcher.pos(), QPoint(0, 0));
  }
  QFile::remove(store);
}

// Switched on from the menu, the place is kept when the launcher rests after a move and when it
// closes; switched off, the next start is at the top-left corner again.
TEST(Launcher, RemembersItsPositionFromTheMenuUntilSwitchedOff) {
  const QString store = trelvane::OpenUserStore().fileName();
  QFile::remove(store);
  const QPoint topLeft = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
  const QPoint first = topLeft + QPoint(150, 90);
  const QPoint second = topLeft + QPoint(40, 200);

  const auto switchOnAndMove = [&](TMainForm& launcher) {
    EXPECT_FALSE(launcher.RememberPositionAction->isChecked());  // off by default
    launcher.RememberPositionAction->trigger();
    launcher.move(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.pos() == first; }));
    QTest::mouseClick(launcher.SpeedBtnClose, Qt::LeftButton);  // kept as it closes
  };
  const auto moveAgainAndSwitchOff = [&](TMainForm& launcher) {
    EXPECT_EQ(launcher.pos(), first);
    EXPECT_TRUE(launcher.RememberPositionAction->isChecked());
    launcher.move(second);
    // Kept once the launcher rests, before any close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return trelvane::LoadLauncherPosition() == second; }));
    launcher.RememberPositionAction->trigger();
    launcher.close();
  };
  const auto startAtTheCorner = [](TMainForm& launcher) {
    EXPECT_EQ(launcher.pos(), QPoint(0, 0));
    EXPECT_FALSE(launcher.RememberPositionAction->isChecked());
    launcher.close();
  };
  EXPECT_EQ(RunWithScript(switchOnAndMove), 0);
  EXPECT_EQ(RunWithScript(moveAgainAndSwitchOff), 0);
  EXPECT_EQ(RunWithScript(startAtTheCorner), 0);
  QFile::remove(store);
}

// Screens side by side make one area: a launcher across their border is on them, one hanging
// off the lower, narrower screen is not.
TEST(Launcher, StartPositionTakesTheScreensTogether) {
  const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
  const QSize launcher(115, 110);
  const std::pair<QPoint, QPoint> keptAndExpected[] = {
      {QPoint(2500, 300), QPoint(2500, 300)},  // on the second screen
      {QPoint(1870, 100), QPoint(1870, 100)},  // across the border
      {QPoint(2500, 650), QPoint(0, 0)},       // below the second screen's bottom
      {QPoint(3200, 100), QPoint(0, 0)},       // past the second screen's right edge
      {QPoint(-20, 100), QPoint(0, 0)},        // left of the first screen
  };
  for (const auto& [kept, expected] : keptAndExpected) {
    EXPECT_EQ(trelvane::LauncherStartPosition(kept, launcher, screens), expected) << kept.x();
  }
}

}  // namespace
