// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise files through the windows: a window saved and opened again shows the same text in
// every label and field of every page and simulates the same with its seed, in a point and a
// comma locale; the launcher refuses a wrong file with its name and the field, opening nothing.
#include "common/ui/file_dialog.h"
#include "common/ui/recent_exercises.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/exercise_opening.h"
#include "shell/launcher_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>

#include <memory>

namespace trelvane::testing {
namespace {

// Every text a user reads on every page: labels, edits, spin boxes and check marks, by object
// name, each page shown first so that what a page draws when shown is drawn.
QStringList EverythingShown(ExerciseWindow& form) {
  // Showing the pages one after another leaves the window on its last page, so a check of the
  // current page has to come before this call. Two windows of one class build their children in
  // the same order, which lets the lists be compared entry by entry.
  QStringList shown;
  for (int page = 0; page < form.PageControl1->count(); ++page) {
    form.PageControl1->setCurrentIndex(page);
    QWidget& sheet = *form.PageControl1->widget(page);
    for (const QLabel* label : sheet.findChildren<QLabel*>()) {
      shown.append(label->objectName() + "=" + label->text());
    }
    // The search is recursive, so it also finds the line edit inside each spin box; that is how
    // spin box values get into the list.
    for (const QLineEdit* edit : sheet.findChildren<QLineEdit*>()) {
      shown.append(edit->objectName() + "=" + edit->text());
    }
    for (const QAbstractButton* check : sheet.findChildren<QAbstractButton*>()) {
      // Plain push buttons have no state to compare and are left out; check boxes and radio
      // buttons are kept.
      if (check->isCheckable())
        shown.append(check->objectName() + (check->isChecked() ? "=checked" : "=unchecked"));
    }
  }
  return shown;
}

// Sets a control of every kind on every page away from its default.
void MoveEveryPage(ExerciseWindow& form, const QLocale& locale) {
  // Mean and G1 move relative to where they stand, because the two windows may start from
  // different positions.
  form.TrackBarMean->SetPosition(form.TrackBarMean->Position() + 37);
  form.TrackBarStd->SetPosition(173);
  form.TrackBarG1->SetPosition(form.TrackBarG1->Position() + 3);
  form.TrackBarChartLeftAxisMax->SetPosition(40);
  form.TrackBarPith->SetPosition(30);
  form.SpinEditSamples->SetValue(20000);
  form.EditMeanS->setText(Localised("0.25", locale));
  // Sixteen significant digits: a save that rounded to 15 would bring back a different text.
  form.EditStdS->setText(Localised("2.123456789012345", locale));
  form.SpinEditPulseLenght->SetValue(10);
  form.SpinEditSamplesPerPulse->SetValue(3);
  form.EditG1S->setText(Localised("1.5", locale));
  // The largest unsigned 64-bit number. A double cannot hold it exactly, so a seed that passed
  // through one would come back changed.
  form.TabSheet3->EditSeed->setText(QStringLiteral("18446744073709551615"));
  form.TabSheet3->CheckBoxUseSeed->setChecked(true);
  form.TabSheet4->EditFromDb->setText(Localised("-2.5", locale));
  form.TabSheet4->EditToDb->setText(QStringLiteral("12"));
  form.TabSheet4->RadioBestG1->setChecked(true);
  form.TabSheet4->EditFixedSnrDb->setText(Localised("3.5", locale));
  form.TabSheet4->RadioAgainstSamples->setChecked(true);
  form.TabSheet4->SpinEditPulses->SetValue(5000);
  form.TabSheet4->CheckBoxErrorStop->setChecked(false);
  // The page left open is part of what is saved; SavedAndOpenedAlike expects index 2 again in the
  // opened window.
  form.PageControl1->setCurrentIndex(2);
}

// Runs each test once per locale. The save dialog is answered with a path in a temporary folder,
// so saving never waits for a user.
class ExerciseFiles : public ::testing::TestWithParam<QLocale> {
 protected:
  ExerciseFiles() : locale_(GetParam()) {
    SetSaveFileNameAnswerForTesting(
        [this](const QString&, const QString&, const QString&) { return path_; });
  }
  // The answer captures this fixture, so it must be taken back before the fixture is gone, or a
  // later save would read a dead path_.
  ~ExerciseFiles() override { SetSaveFileNameAnswerForTesting({}); }

  // Saves `form`, opens the file again and checks the two windows alike, then simulates both.
  void SavedAndOpenedAlike(ExerciseWindow& form) {
    MoveEveryPage(form, GetParam());
    // Through the page tabs' menu, as a user saves.
    auto* save = form.PageControl1->tabBar()->findChild<QAction*>("SaveExerciseAction");
    // A failed ASSERT leaves only this helper; the calling test goes on to its check of the
    // messages.
    ASSERT_NE(save, nullptr);
    // Being a child of the tab bar is not enough: the action must also be in its action list to
    // appear in its menu.
    EXPECT_TRUE(form.PageControl1->tabBar()->actions().contains(save));
    save->trigger();
    ASSERT_TRUE(QFile::exists(path_));
    QString message;
    const std::unique_ptr<ExerciseWindow> opened = OpenExerciseWindow(path_, message);
    ASSERT_NE(opened, nullptr) << message.toStdString();
    EXPECT_EQ(opened->windowTitle(),
              form.windowTitle() + QStringLiteral(" \u2013 exercise.trelvane"));
    // Checked before EverythingShown, which turns the pages and would lose the index.
    EXPECT_EQ(opened->PageControl1->currentIndex(), 2);
    EXPECT_EQ(EverythingShown(*opened), EverythingShown(form));

    // Both windows have the same seed switched on, so the two runs must give equal results, down
    // to the text of the labels.
    form.SimulationBtn->click();
    opened->SimulationBtn->click();
    EXPECT_EQ(opened->Label9->text(), form.Label9->text());
    EXPECT_EQ(opened->Label10->text(), form.Label10->text());
    EXPECT_EQ(EverythingShown(*opened), EverythingShown(form));
  }

  // The order matters: path_ is built from folder_, so folder_ must be declared first.
  ScopedLocale locale_;
  QTemporaryDir folder_;
  QString path_ = folder_.filePath(QStringLiteral("exercise.trelvane"));
};

TEST_P(ExerciseFiles, ProjectOneSavedAndOpenedIsTheSameWindow) {
  const MessageRecorder messages;
  TForm1 form;
  SavedAndOpenedAlike(form);
  EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join('\n').toStdString();
}

TEST_P(ExerciseFiles, ProjectTwoSavedAndOpenedIsTheSameWindow) {
  const MessageRecorder messages;
  TForm2 form;
  // MoveEveryPage does not touch these three settings, so they are moved here before the common
  // round trip.
  form.TrackBarPithS->SetPosition(20);
  form.CheckBoxOtherSnrs->setChecked(true);
  form.NeymanPearson->EditFalseAlarmRate->setText(Localised("0.05", GetParam()));
  SavedAndOpenedAlike(form);
  EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Messages().join('\n').toStdString();
}

// The message names the field by its caption, "S. Deviation", and quotes the text typed.
TEST_P(ExerciseFiles, AFieldThatIsNoValueIsSaidAndNothingIsWritten) {
  const MessageRecorder messages;
  TForm1 form;
  form.EditStdS->setText(QStringLiteral("two"));
  form.SaveExerciseClick();
  EXPECT_EQ(messages.Messages(),
            QStringList{"\"S. Deviation\": 'two' is not a valid floating point value"});
  // The dialog answer would have been path_, so a file written despite the bad field would be
  // found here.
  EXPECT_FALSE(QFile::exists(path_));
}

INSTANTIATE_TEST_SUITE_P(Locales, ExerciseFiles, PointAndCommaLocales(), LocaleName);

TEST(ExerciseOpening, TheLauncherRefusesAWrongFileNamingItAndOpensNothing) {
  // Under a comma locale the files and the expected messages still write 0.5 and 0.01 with a
  // point.
  const ScopedLocale locale(CommaLocale());
  const QTemporaryDir folder;
  // Returns the full path of the new file. EXPECT is used because ASSERT cannot stand in a
  // function that returns a value.
  const auto write = [&folder](const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return folder.filePath(name);
  };
  const QByteArray head = "{\n\"format\": \"trelvane-exercise\",\n\"version\": 1,\n";
  struct Case {
    QString Path;
    QString Message;
  };
  const QString cannot = QStringLiteral("Cannot open the exercise \"%1\": %2");
  // One kind of error per file: 20 is above the limit of 15, P1S is unknown to Project #1, 1e7
  // exceeds 5000000, the page is a number instead of a name, and the last file is one byte over
  // the size limit.
  for (const Case& each : {
           Case{write("std.trelvane", head + "\"project\": 1,\n\"settings\": {\"Std\": 20}}"),
                cannot.arg("std.trelvane",
                           "Line 5: \"Std\" must be a number from 0.5 to 15 in steps of 0.01")},
           Case{write("prior.trelvane", head + "\"project\": 1,\n\"settings\": {\"P1S\": 0.5}}"),
                cannot.arg("prior.trelvane", "Line 5: \"P1S\" is not a setting of Project #1")},
           Case{
               write("samples.trelvane",
                     head + "\"project\": 2,\n\"settings\": {\n\"NumberOfSamples\": 1e7}}"),
               cannot.arg("samples.trelvane",
                          "Line 6: \"NumberOfSamples\" must be a whole number from 10 to 5000000")},
           Case{write("page.trelvane", head + "\"project\": 2,\n\"page\": 4}"),
                cannot.arg("page.trelvane",
                           "Line 5: \"page\" must be one of \"System\", "
                           "\"Simulation\", \"Theory\", \"Curves\", \"Histogram\"")},
           Case{write("big.trelvane", QByteArray(kMaxExerciseFileBytes + 1, ' ')),
                cannot.arg("big.trelvane",
                           "it is larger than 1 MiB, far more than an exercise holds")},
       }) {
    // A new recorder and launcher for each file, so that one message and no windows can be
    // expected every time.
    const MessageRecorder messages;
    TMainForm launcher;
    EXPECT_FALSE(launcher.OpenExerciseFile(each.Path));
    EXPECT_EQ(messages.Messages(), QStringList{each.Message});
    EXPECT_EQ(launcher.TrackedWindowCount(), 0U);
  }
  // A file that is not there is said too; a sound one opens a window.
  const MessageRecorder messages;
  TMainForm launcher;
  EXPECT_FALSE(launcher.OpenExerciseFile(folder.filePath("missing.trelvane")));
  ASSERT_EQ(messages.Messages().size(), 1);
  // Only the start is compared; the reason that follows is left open.
  EXPECT_TRUE(messages.Messages()[0].startsWith("Cannot open the exercise \"missing.trelvane\""));
  // The same setting as in the first wrong file, now within its range; leaving out the page is
  // allowed.
  const QString sound =
      write("sound.trelvane", head + "\"project\": 2,\n\"settings\": {\"Std\": 2.5}}");
  EXPECT_TRUE(launcher.OpenExerciseFile(sound));
  EXPECT_EQ(launcher.TrackedWindowCount(), 1U);
}

TEST(RecentExercises, NewestFirstEachFileOnceAtMostFive) {
  const QString a = QDir::root().absoluteFilePath("a.trelvane");
  const QString b = QDir::root().absoluteFilePath("b.trelvane");
  EXPECT_EQ(WithRecentExercise({}, a), QStringList{a});
  // A file already in the list moves to the front and is not entered twice.
  EXPECT_EQ(WithRecentExercise({a, b}, b), (QStringList{b, a}));
  QStringList full;
  for (int i = 0; i < kMaxRecentExercises; ++i) {
    full.append(QDir::root().absoluteFilePath(QString::number(i)));
  }
  // The list is full, so adding one drops the last entry, which is the oldest.
  const QStringList added = WithRecentExercise(full, a);
  ASSERT_EQ(added.size(), kMaxRecentExercises);
  EXPECT_EQ(added.first(), a);
  EXPECT_FALSE(added.contains(full.last()));
}

// The launcher lists what it opened, newest first, and opens it again from the menu; entries of
// another kind in the store are ignored, never a crash.
TEST(RecentExercises, TheLauncherListsAndReopensWhatItOpened) {
  const ScopedLocale locale(PointLocale());
  // A number, an empty string and a nested list: none is a usable path, so the menu below must
  // start out disabled.
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Trelvane", "Trelvane")
      .setValue("Exercises/Recent", QVariantList{42, QString(), QVariantList{}});
  const MessageRecorder messages;
  const QTemporaryDir folder;
  const QString first = folder.filePath("first.trelvane");
  const QString second = folder.filePath("second.trelvane");
  for (const QString& path : {first, second}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteExercise({.Project = 1, .Page = "Theory"}).c_str());
  }
  TMainForm launcher;
  // Emitted by hand, as Qt does before a menu opens, so that the launcher's handlers run without a
  // menu on screen.
  launcher.OptionsMenu->aboutToShow();
  EXPECT_FALSE(launcher.RecentExercisesMenu->isEnabled());
  ASSERT_TRUE(launcher.OpenExerciseFile(first));
  ASSERT_TRUE(launcher.OpenExerciseFile(second));
  launcher.OptionsMenu->aboutToShow();
  EXPECT_TRUE(launcher.RecentExercisesMenu->isEnabled());
  const QList<QAction*> entries = launcher.RecentExercisesMenu->actions();
  ASSERT_EQ(entries.size(), 2);
  // The ampersand makes the digit the entry's key in the menu.
  EXPECT_EQ(entries[0]->text(), "&1 second.trelvane");
  EXPECT_EQ(entries[1]->text(), "&2 first.trelvane");
  // Opening the file again adds a third window beside the two still open, and moves the file back
  // to the front of the kept list.
  entries[1]->trigger();
  EXPECT_EQ(launcher.TrackedWindowCount(), 3U);
  EXPECT_EQ(LoadRecentExercises().first(), QFileInfo(first).absoluteFilePath());
  EXPECT_TRUE(messages.Messages().isEmpty());
}

}  // namespace
}  // namespace trelvane::testing
