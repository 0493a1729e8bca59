// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Curves page of both windows: a full default curve (21 SNRs from -5 dB to 15 dB, 1,000,000
// pulses each) run through the page, from the click on "Run" until the last point is shown, in
// wall time, warm (one window, run after run) and cold (the first run of a freshly opened window
// in a fresh process: bench/run_cold.sh); and the longest the event loop waits during such a
// run, measured by a 1 ms timer that records the largest gap between its ticks. The window is
// shown with the Curves page in front, so every point and the gauge really paint. Offscreen
// (window_bench_main.cpp).
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// A window showing its Curves page at the defaults, every run from the same seed.
template <class Form>
std::unique_ptr<Form> CurvesWindow() {
  auto form = std::make_unique<Form>();
  form->TabSheet3->EditSeed->setText(QStringLiteral("20240611"));
  form->TabSheet3->CheckBoxUseSeed->setChecked(true);
  form->PageControl1->setCurrentWidget(form->TabSheet4);
  form->show();
  QCoreApplication::processEvents();
  return form;
}

// Clicks "Run" and runs the event loop until the run has ended and its points are shown.
template <class Form>
void RunDefaultCurve(Form& form) {
  form.TabSheet4->RunCurveBtn->click();
  while (form.CurveRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // The chart's replot after the last point.
  QCoreApplication::processEvents();
}

template <class Form>
void BM_DefaultCurve(benchmark::State& state) {
  const auto form = CurvesWindow<Form>();
  for (auto _ : state) RunDefaultCurve(*form);
  state.SetItemsProcessed(state.iterations() * 21'000'000);
}
BENCHMARK(BM_DefaultCurve<TForm1>)
    ->Name("BM_Form1DefaultCurve")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultCurve<TForm2>)
    ->Name("BM_Form2DefaultCurve")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The first run of a freshly opened window: run alone in a fresh process (bench/run_cold.sh), it
// includes starting the worker threads and the first touches of the engine's code and tables.
BENCHMARK(BM_DefaultCurve<TForm1>)
    ->Name("BM_Form1DefaultCurveCold")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultCurve<TForm2>)
    ->Name("BM_Form2DefaultCurveCold")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The event loop during a default curve: "Run" is clicked from inside the loop (a queued click,
// as a user's), and a 1 ms precise timer notes the largest gap between its ticks from before the
// click until the run has ended, the click's own handler included. Counters: max_gap_ms, the
// largest gap over the iterations, and ticks_per_run.
template <class Form>
void BM_DefaultCurveEventLoop(benchmark::State& state) {
  const auto form = CurvesWindow<Form>();
  double largestGapMs = 0;
  std::int64_t ticks = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    std::int64_t lastTick = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      const std::int64_t now = clock.nsecsElapsed();
      largestGapMs = std::max(largestGapMs, static_cast<double>(now - lastTick) / 1e6);
      lastTick = now;
      ++ticks;
    });
    bool clicked = false;
    clock.start();
    timer.start();
    QMetaObject::invokeMethod(
        form->TabSheet4->RunCurveBtn,
        [&] {
          form->TabSheet4->RunCurveBtn->click();
          clicked = true;
        },
        Qt::QueuedConnection);
    while (!clicked || form->CurveRunning()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The gap from the last tick to the end of the run counts too.
    largestGapMs =
        std::max(largestGapMs, static_cast<double>(clock.nsecsElapsed() - lastTick) / 1e6);
  }
  state.counters["max_gap_ms"] = largestGapMs;
  state.counters["ticks_per_run"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DefaultCurveEventLoop<TForm1>)
    ->Name("BM_Form1DefaultCurveEventLoop")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultCurveEventLoop<TForm2>)
    ->Name("BM_Form2DefaultCurveEventLoop")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
