// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise files of the shared window: which controls an exercise sets, page by page, reading
// them into an exercise, applying one, and "Save exercise...".
#include "common/core/safe_file_writer.h"
#include "common/ui/file_dialog.h"
#include "common/ui/message_box.h"
#include "common/ui/recent_exercises.h"
#include "common/ui/save_file.h"
#include "common/window/exercise_window.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

namespace trelvane {

namespace {

enum Page { kSystemPage, kSimulationPage, kTheoryPage, kCurvesPage };

}  // namespace

void ExerciseWindow::AddSharedExerciseControls() {
  // The bars' scales are their handlers': Mean, Std and P1 in hundredths, G1 in tenths.
  auto& system = exerciseControls_[kSystemPage];
  system.push_back(BarControl("ChartLeftAxisMax", *TrackBarChartLeftAxisMax, 1));
  system.push_back(BarControl("Mean", *TrackBarMean, 100));
  system.push_back(BarControl("Std", *TrackBarStd, 100));
  system.push_back(BarControl("G1", *TrackBarG1, 10));
  // Both windows show the priors on the System page, whether or not their receiver weighs them.
  system.push_back(BarControl("P1", *TrackBarPith, 100));

  auto& simulation = exerciseControls_[kSimulationPage];
  simulation.push_back(SpinControl("NumberOfSamples", *SpinEditSamples));
  simulation.push_back(NumberEditControl("MeanS", *EditMeanS));
  simulation.push_back(NumberEditControl("StdS", *EditStdS));
  simulation.push_back(SpinControl("PulseLength", *SpinEditPulseLenght));
  simulation.push_back(SpinControl("PulseValue", *SpinEditPulseValue));
  simulation.push_back(NumberEditControl("G1S", *EditG1S));
  simulation.push_back(SpinControl("SamplesPerPulse", *SpinEditSamplesPerPulse));
  simulation.push_back(BarControl("SignalChartsZoom", *TrackBar1, 1));

  auto& theory = exerciseControls_[kTheoryPage];
  // The seed before its box: checking the box with an empty seed would take the last one.
  theory.push_back(SeedEditControl("Seed", *TabSheet3->EditSeed));
  theory.push_back(CheckControl("UseSeed", *TabSheet3->CheckBoxUseSeed));

  auto& curves = exerciseControls_[kCurvesPage];
  // The method first: choosing importance sampling checks the precision stop and moves the top of
  // the range, and the file's own values of those must come after it.
  curves.push_back(CheckControl("ImportanceSampling", *TabSheet4->RadioImportance));
  curves.push_back(NumberEditControl("FromDb", *TabSheet4->EditFromDb));
  curves.push_back(NumberEditControl("ToDb", *TabSheet4->EditToDb));
  curves.push_back(NumberEditControl("StepDb", *TabSheet4->EditStepDb));
  curves.push_back(NumberEditControl("FixedSnrDb", *TabSheet4->EditFixedSnrDb));
  curves.push_back(CheckControl("AgainstSamplesPerPulse", *TabSheet4->RadioAgainstSamples));
  curves.push_back(CheckControl("BestG1", *TabSheet4->RadioBestG1));
  curves.push_back(SpinControl("PulsesPerPoint", *TabSheet4->SpinEditPulses));
  curves.push_back(CheckControl("ErrorStop", *TabSheet4->CheckBoxErrorStop));
  curves.push_back(SpinControl("ErrorLimit", *TabSheet4->SpinEditErrorStop));
  curves.push_back(CheckControl("PrecisionStop", *TabSheet4->CheckBoxPrecisionStop));
  curves.push_back(NumberEditControl("RelativeErrorPercent", *TabSheet4->EditRelativeError));
}

void ExerciseWindow::AddExerciseControl(ExerciseControl control, int pageIndex) {
  exerciseControls_.at(static_cast<std::size_t>(pageIndex)).push_back(std::move(control));
}

ExerciseSchema ExerciseWindow::Schema() const {
  ExerciseSchema schema;
  for (int page = 0; page < PageControl1->count(); ++page) {
    schema.Pages.push_back(PageControl1->tabText(page).toStdString());
  }
  for (const auto& page : exerciseControls_) {
    for (const ExerciseControl& control : page) schema.Settings.push_back(control.Rule);
  }
  return schema;
}

std::optional<Exercise> ExerciseWindow::CurrentExercise(QString& problem) const {
  Exercise exercise{.Project = look_.Project,
                    .Page = PageControl1->tabText(PageControl1->currentIndex()).toStdString()};
  for (const auto& page : exerciseControls_) {
    for (const ExerciseControl& control : page) {
      const ControlReading reading = control.Read();
      if (!reading.Problem.isEmpty()) {
        problem = reading.Problem;
        return std::nullopt;
      }
      if (reading.Value) exercise.Settings.push_back({control.Rule.Name, *reading.Value});
    }
  }
  return exercise;
}

void ExerciseWindow::ApplyExercise(const Exercise& exercise) {
  ApplySettings(exercise.Settings);
  for (int page = 0; page < PageControl1->count(); ++page) {
    if (PageControl1->tabText(page).toStdString() == exercise.Page) {
      PageControl1->setCurrentIndex(page);
    }
  }
}

void ExerciseWindow::SaveExerciseClick() {
  QString problem;
  const std::optional<Exercise> exercise = CurrentExercise(problem);
  if (!exercise) {
    ShowMessage(problem);
    return;
  }
  const QString fileName = AskSaveFileName(
      this, QStringLiteral("Save exercise"), QStringLiteral("Trelvane exercise (*.trelvane)"),
      look_.Caption.toLower().remove(QLatin1Char('#')).replace(' ', '_') +
          QStringLiteral(".trelvane"));
  if (fileName.isEmpty()) return;
  if (ReportWrite(WriteFileSafely(ToFilePath(fileName), WriteExercise(*exercise)))) {
    RememberRecentExercise(fileName);
  }
}

void ExerciseWindow::ConnectExerciseSaving() {
  auto* save = new QAction(QStringLiteral("Save exercise..."), PageControl1->tabBar());
  save->setObjectName(QStringLiteral("SaveExerciseAction"));
  connect(save, &QAction::triggered, this, &ExerciseWindow::SaveExerciseClick);
  PageControl1->tabBar()->addAction(save);
  PageControl1->tabBar()->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* shortcut = new QShortcut(QKeySequence::Save, this);
  connect(shortcut, &QShortcut::activated, this, &ExerciseWindow::SaveExerciseClick);
}

}  // namespace trelvane
