// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Simulation pages of both windows at their largest train, 5,000,000 samples in pulses of 5:
// "Simulate", "Draw Signals" with the first drawing of the three charts, and a zoom-bar change,
// each repeated in one window (warm: the window's arrays are in place from the run before) and,
// as a user meets them first, once in a freshly opened window (cold: every array is fresh memory,
// which the run faults in). A cold figure means something only as the first and only benchmark of
// a fresh process: bench/cold_runs.sh runs each so, several times, and reports the medians.
// Everything runs offscreen (window_bench_main.cpp).
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr int kSamples = 5000000;

// A window showing its Simulation page, so that the gauge really paints, with the largest train.
template <class Form>
std::unique_ptr<Form> LargestTrainWindow(int samplesPerPulse) {
  auto form = std::make_unique<Form>();
  form->PageControl1->setCurrentWidget(form->TabSheet2);
  form->show();
  form->SpinEditSamples->SetValue(kSamples);
  form->SpinEditPulseLenght->SetValue(5);
  form->SpinEditSamplesPerPulse->SetValue(samplesPerPulse);
  return form;
}

// Each chart drawn at its own size on the page.
template <class Form>
void RenderCharts(Form& form) {
  for (trelvane::Chart* chart : {form.Chart5, form.Chart3, form.Chart4}) {
    benchmark::DoNotOptimize(chart->Render(chart->width(), chart->height()));
  }
}

// Nanoseconds per sample, read directly from the report.
benchmark::Counter NsPerSample() {
  return benchmark::Counter(
      kSamples, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// "Simulate": generation of the train and the noise, the decisions with the gauge moving, the
// reconstruction, the error count and the labels. Argument: samples per pulse.
template <class Form>
void BM_Simulate(benchmark::State& state) {
  const auto form = LargestTrainWindow<Form>(static_cast<int>(state.range(0)));
  form->SimulationBtnClick();  // untimed: puts the arrays in place, as a run before would have
  for (auto _ : state) {
    form->SimulationBtnClick();
  }
  state.counters["ns_per_sample"] = NsPerSample();
}
BENCHMARK(BM_Simulate<TForm1>)
    ->Name("BM_Form1Simulate")
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simulate<TForm2>)
    ->Name("BM_Form2Simulate")
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

// The first "Simulate" of a freshly opened window. Run alone in a fresh process (cold_runs.sh).
template <class Form>
void BM_SimulateCold(benchmark::State& state) {
  const auto form = LargestTrainWindow<Form>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    form->SimulationBtnClick();
  }
  state.counters["ns_per_sample"] = NsPerSample();
}
BENCHMARK(BM_SimulateCold<TForm1>)
    ->Name("BM_Form1SimulateCold")
    ->Arg(1)
    ->Arg(5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateCold<TForm2>)
    ->Name("BM_Form2SimulateCold")
    ->Arg(1)
    ->Arg(5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// "Draw Signals": generation, the three series loaded and each chart drawn for the first time.
template <class Form>
void BM_DrawSignals(benchmark::State& state) {
  const auto form = LargestTrainWindow<Form>(1);
  // Untimed: puts the arrays in place, as a drawing before would have.
  form->CreateSignalsBtnClick();
  RenderCharts(*form);
  for (auto _ : state) {
    form->CreateSignalsBtnClick();
    RenderCharts(*form);
  }
  state.counters["ns_per_sample"] = NsPerSample();
}
BENCHMARK(BM_DrawSignals<TForm1>)->Name("BM_Form1DrawSignals")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSignals<TForm2>)->Name("BM_Form2DrawSignals")->Unit(benchmark::kMillisecond);

// The same once, in a freshly opened window. Run alone in a fresh process (cold_runs.sh).
template <class Form>
void BM_DrawSignalsCold(benchmark::State& state) {
  const auto form = LargestTrainWindow<Form>(1);
  for (auto _ : state) {
    form->CreateSignalsBtnClick();
    RenderCharts(*form);
  }
  state.counters["ns_per_sample"] = NsPerSample();
}
BENCHMARK(BM_DrawSignalsCold<TForm1>)
    ->Name("BM_Form1DrawSignalsCold")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSignalsCold<TForm2>)
    ->Name("BM_Form2DrawSignalsCold")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One step of the zoom bar and the three charts redrawn. Argument: the bar's position, which the
// step alternates with the one below it; at 10000 the most samples are in view.
template <class Form>
void BM_Zoom(benchmark::State& state) {
  const auto form = LargestTrainWindow<Form>(1);
  form->CreateSignalsBtnClick();
  const int position = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    form->TrackBar1->SetPosition(position - (step++ % 2));
    RenderCharts(*form);
  }
}
BENCHMARK(BM_Zoom<TForm1>)
    ->Name("BM_Form1Zoom")
    ->Arg(500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zoom<TForm2>)
    ->Name("BM_Form2Zoom")
    ->Arg(500)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// "Draw Signals" then "Simulate", once: the run whose peak resident memory is measured
// (/usr/bin/time -v window_bench --benchmark_filter=BM_Form<n>DrawThenSimulateOnce).
template <class Form>
void BM_DrawThenSimulateOnce(benchmark::State& state) {
  const auto form = LargestTrainWindow<Form>(5);
  for (auto _ : state) {
    form->CreateSignalsBtnClick();
    RenderCharts(*form);
    form->SimulationBtnClick();
  }
}
BENCHMARK(BM_DrawThenSimulateOnce<TForm1>)
    ->Name("BM_Form1DrawThenSimulateOnce")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawThenSimulateOnce<TForm2>)
    ->Name("BM_Form2DrawThenSimulateOnce")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
