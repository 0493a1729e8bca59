// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every page of both exercise windows, and the launcher, offscreen into PNG files for the
// user's guide (docs/guide.md): each page as a student sees it after using it once (a sweep, a
// drawing and a run, a finished Pe-against-SNR run), from fixed seeds, so that the pictures only
// change when the program does. A seeded curve run gives the same points on any number of threads.
// The pages are drawn in the default palette, whatever the options kept on this machine say, and
// Project #1's "System" page once more in the colour-blind safe one. A bundled lesson's window is
// rendered at its window question, answered; the lesson's progress is kept in a store of the run's
// own.
//
//   make_screenshots <folder>
#include "common/core/random_generator.h"
#include "common/ui/active_palette.h"
#include "common/ui/guarded_application.h"
#include "common/window/lesson_window.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/exercise_opening.h"
#include "shell/launcher_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr std::uint64_t kSeed = 20261215;

// The Curves page's run: enough pulses per point for error bars that say something, few enough
// that both windows' runs take well under a second, also under the sanitizers. More than one
// block of 65,536 pulses, so that the error stop can end a point early.
constexpr int kCurvePulsesPerPoint = 200000;
// The longest a curve run may take before the program gives up on its picture.
constexpr qint64 kCurveRunLimitMs = 60'000;

bool Save(QWidget& widget, const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
  // The charts redraw in the event loop's next turn, as on screen.
  QCoreApplication::processEvents();
  const bool saved = widget.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// Runs the event loop, as the window's own user does, until its curve run has ended; false when
// it has not within kCurveRunLimitMs.
bool WaitForCurveRun(const trelvane::ExerciseWindow& form) {
  QElapsedTimer clock;
  clock.start();
  while (form.CurveRunning()) {
    if (clock.elapsed() > kCurveRunLimitMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

// Presses "Run" on the shown Curves page, with the Theory page's seed in force, and waits for
// the run's end.
bool RunCurve(trelvane::ExerciseWindow& form) {
  form.TabSheet4->SpinEditPulses->SetValue(kCurvePulsesPerPoint);
  form.TabSheet4->RunCurveBtn->click();
  if (WaitForCurveRun(form)) return true;
  std::fprintf(stderr, "the curve run did not end within %lld ms\n",
               static_cast<long long>(kCurveRunLimitMs));
  return false;
}

// Uses the window once as the README describes it, then saves each page; `setCurves` sets the
// Curves page's options before its run.
bool SaveEveryPage(trelvane::ExerciseWindow& form, const QString& folder, const QString& prefix,
                   const std::function<void()>& setCurves) {
  form.show();
  form.PeBtn->click();
  form.TabSheet3->EditSeed->setText(QString::number(kSeed));
  form.TabSheet3->CheckBoxUseSeed->setChecked(true);
  form.SpinEditSamples->SetValue(100000);
  form.CreateSignalsBtn->click();
  form.SimulationBtn->click();
  bool saved = true;
  for (int page = 0; page < form.PageControl1->count(); ++page) {
    form.PageControl1->setCurrentIndex(page);
    if (form.PageControl1->currentWidget() == form.TabSheet4) {
      setCurves();
      if (!RunCurve(form)) return false;
    }
    const QString name = form.PageControl1->tabText(page).toLower();
    saved = Save(form, folder, prefix + QStringLiteral("_") + name) && saved;
  }
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  trelvane::GuardedApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_screenshots <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  bool saved = true;
  {
    TMainForm launcher;
    launcher.show();
    saved = Save(launcher, folder, QStringLiteral("launcher")) && saved;
  }
  // The launcher took the palette of the options kept here.
  trelvane::UseChartPalette(trelvane::PaletteChoice::Default);
  {
    TForm1 form;
    // The default rule, G1 a fixed fraction of A, without an error stop: every point decides all
    // its pulses, and the high SNRs show none wrong.
    saved = SaveEveryPage(form, folder, QStringLiteral("project1"), [] {}) && saved;
  }
  {
    TForm2 form;
    form.TrackBarPith->SetPosition(20);
    form.TrackBarPithS->SetPosition(20);
    // The MAP threshold at each SNR with the error stop, up to an SNR where the points decide all
    // their pulses (the lower ones end early), and the ROCs at other SNRs, which bend away from
    // the corner the System page's SNR nearly reaches.
    saved = SaveEveryPage(form, folder, QStringLiteral("project2"),
                          [&form] {
                            form.TabSheet4->EditToDb->setText(QStringLiteral("20"));
                            form.TabSheet4->RadioBestG1->setChecked(true);
                            form.TabSheet4->CheckBoxErrorStop->setChecked(true);
                            form.CheckBoxOtherSnrs->setChecked(true);
                          }) &&
            saved;
  }
  trelvane::UseChartPalette(trelvane::PaletteChoice::ColourBlindSafe);
  {
    TForm1 form;
    form.show();
    form.PeBtn->click();
    saved = Save(form, folder, QStringLiteral("project1_system_colour_blind_safe")) && saved;
  }
  trelvane::UseChartPalette(trelvane::PaletteChoice::Default);
  {
    QString message;
    const std::unique_ptr<trelvane::ExerciseWindow> form = trelvane::OpenExerciseWindow(
        QDir(QStringLiteral(TRELVANE_LESSONS_DIR))
            .filePath(QStringLiteral("02-threshold-and-two-errors.trelvane")),
        message);
    trelvane::LessonWindow* lesson = form ? form->LessonShown() : nullptr;
    if (!lesson) {
      std::fprintf(stderr, "cannot open the lesson: %s\n", qPrintable(message));
      return 1;
    }
    // Step 4 of 5: G1 moved to the best threshold and checked.
    for (int step = 0; step < 3; ++step) lesson->NextClick();
    form->TrackBarG1->SetPosition(10);
    lesson->CheckClick();
    lesson->show();
    saved = Save(*lesson, folder, QStringLiteral("lesson")) && saved;
  }
  return saved ? 0 : 1;
}
