// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening an exercise file against opening an empty window, as a student meets both: the window
// made (through the file's settings and, for a lesson, its first step and its lesson window),
// shown and its first paint grabbed offscreen, then freed. Each pair runs interleaved, the empty
// window and the file in turns, so that the difference is not the machine's drift between two runs.
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/exercise_opening.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QWidget>

#include <memory>

namespace {

QString Lesson(const char* name) {
  return QDir(QStringLiteral(TRELVANE_LESSONS_DIR)).filePath(QString::fromLatin1(name));
}

// The time to show a window and grab its first paint, window and lesson window both, and free it.
template <class Open>
double OpenedMilliseconds(Open open) {
  QElapsedTimer timer;
  timer.start();
  std::unique_ptr<QWidget> window = open();
  window->show();
  benchmark::DoNotOptimize(window->grab());
  window.reset();
  return static_cast<double>(timer.nsecsElapsed()) * 1e-6;
}

// `lesson` names the file; counters: the empty window's and the file's milliseconds per opening,
// and what the file adds.
template <class Form>
void BM_OpenExerciseAgainstEmptyWindow(benchmark::State& state, const char* lesson) {
  const QString file = Lesson(lesson);
  double empty = 0;
  double opened = 0;
  for (auto _ : state) {
    empty += OpenedMilliseconds([] { return std::make_unique<Form>(); });
    opened += OpenedMilliseconds([&] {
      QString message;
      std::unique_ptr<trelvane::ExerciseWindow> window =
          trelvane::OpenExerciseWindow(file, message);
      if (!window) state.SkipWithError(message.toStdString().c_str());
      return std::unique_ptr<QWidget>(std::move(window));
    });
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["empty_ms"] = empty / n;
  state.counters["exercise_ms"] = opened / n;
  state.counters["added_ms"] = (opened - empty) / n;
}
void BM_OpenSnrLesson(benchmark::State& state) {
  BM_OpenExerciseAgainstEmptyWindow<TForm1>(state, "01-snr-and-densities.trelvane");
}
void BM_OpenSimulationLesson(benchmark::State& state) {
  BM_OpenExerciseAgainstEmptyWindow<TForm2>(state, "06-simulation-against-theory.trelvane");
}
void BM_OpenCurveLesson(benchmark::State& state) {
  BM_OpenExerciseAgainstEmptyWindow<TForm2>(state, "07-error-rate-curve.trelvane");
}
BENCHMARK(BM_OpenSnrLesson)->Unit(benchmark::kMillisecond);

// The same cold: one opening, the first window of a fresh process, the empty window and the file
// each in processes of their own (bench/cold_runs.sh runs each alone, several times).
void BM_OpenEmptyWindowCold(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(OpenedMilliseconds([] { return std::make_unique<TForm1>(); }));
  }
}
void BM_OpenSnrLessonCold(benchmark::State& state) {
  const QString file = Lesson("01-snr-and-densities.trelvane");
  for (auto _ : state) {
    benchmark::DoNotOptimize(OpenedMilliseconds([&] {
      QString message;
      return std::unique_ptr<QWidget>(trelvane::OpenExerciseWindow(file, message));
    }));
  }
}
BENCHMARK(BM_OpenEmptyWindowCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSnrLessonCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSimulationLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCurveLesson)->Unit(benchmark::kMillisecond);

}  // namespace
