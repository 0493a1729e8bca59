// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise windows' System pages as a student meets them: a window opened from the
// launcher, a value bar dragged, and the F(G1) sweep. Everything runs offscreen
// (window_bench_main.cpp).
#include "common/ui/active_palette.h"
#include "common/ui/chart_export.h"
#include "common/ui/chart_window.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"

#include <benchmark/benchmark.h>

#include <QAction>

namespace {

// A click on a launcher button: construction with FormCreate (three analyses for Project #2,
// two for Project #1), the window shown and its first paint grabbed offscreen, then freed.
template <class Form>
void BM_OpenWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto* form = new Form();
    form->show();
    benchmark::DoNotOptimize(form->grab());
    delete form;
  }
}
BENCHMARK_TEMPLATE(BM_OpenWindow, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindow, TForm2)->Unit(benchmark::kMillisecond);

// One notification of the Std bar: analysis, labels, and the density chart (6005 points)
// redrawn whole into an offscreen image of the chart's size.
template <class Form>
void BM_ValueBarChange(benchmark::State& state) {
  Form form;
  int position = 141;
  for (auto _ : state) {
    position = position == 141 ? 142 : 141;
    form.TrackBarStd->SetPosition(position);
    benchmark::DoNotOptimize(form.Chart2->Render(659, 210));
  }
}
BENCHMARK_TEMPLATE(BM_ValueBarChange, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ValueBarChange, TForm2)->Unit(benchmark::kMillisecond);

// The safe palette for one benchmark, the default one again after it.
class SafeColours {
 public:
  SafeColours() { trelvane::UseChartPalette(trelvane::PaletteChoice::ColourBlindSafe); }
  SafeColours(const SafeColours&) = delete;
  SafeColours& operator=(const SafeColours&) = delete;
  ~SafeColours() { trelvane::UseChartPalette(trelvane::PaletteChoice::Default); }
};

// Opening a window and dragging a value bar with the colour-blind safe palette in force: the
// hatching over the region bars is drawn on top of them.
template <class Form>
void BM_OpenWindowSafeColours(benchmark::State& state) {
  const SafeColours colours;
  BM_OpenWindow<Form>(state);
}
BENCHMARK_TEMPLATE(BM_OpenWindowSafeColours, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindowSafeColours, TForm2)->Unit(benchmark::kMillisecond);

template <class Form>
void BM_ValueBarChangeSafeColours(benchmark::State& state) {
  const SafeColours colours;
  BM_ValueBarChange<Form>(state);
}
BENCHMARK_TEMPLATE(BM_ValueBarChangeSafeColours, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ValueBarChangeSafeColours, TForm2)->Unit(benchmark::kMillisecond);

// The same with the density chart open in a window of its own: the copy taken at the chart's
// drawing, and the copy drawn at the same size.
template <class Form>
void BM_ValueBarChangeWithChartWindow(benchmark::State& state) {
  Form form;
  for (QAction* action : form.Chart2->actions()) {
    if (action->text() == QLatin1String(trelvane::kOpenInWindowText)) action->trigger();
  }
  trelvane::ChartWindow* window = trelvane::ChartWindow::Of(*form.Chart2);
  if (window == nullptr) {
    state.SkipWithError("no chart window");
    return;
  }
  int position = 141;
  for (auto _ : state) {
    position = position == 141 ? 142 : 141;
    form.TrackBarStd->SetPosition(position);
    benchmark::DoNotOptimize(form.Chart2->Render(659, 210));
    benchmark::DoNotOptimize(window->Shown().Render(659, 210));
  }
}
BENCHMARK_TEMPLATE(BM_ValueBarChangeWithChartWindow, TForm1)->Unit(benchmark::kMillisecond);

// "Calculate F(G1)": 301 analyses (Project #1) or 441 (Project #2), the list, the bars, the
// labels and the restored threshold with its drawing analysis.
template <class Form>
void BM_Sweep(benchmark::State& state) {
  Form form;
  for (auto _ : state) form.PeBtnClick();
}
BENCHMARK_TEMPLATE(BM_Sweep, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sweep, TForm2)->Unit(benchmark::kMillisecond);

// Showing the Theory page: its table (an analysis, the exact values, the grid sweep with its
// lowest point), the exact curve, and its charts (Pe against G1, and in Project #2 the weighted
// densities) drawn whole at their sizes. The page is left and shown again at every iteration.
template <class Form>
void BM_ShowTheoryPage(benchmark::State& state) {
  Form form;
  form.show();
  for (auto _ : state) {
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    for (trelvane::Chart* chart : form.TabSheet3->template findChildren<trelvane::Chart*>()) {
      benchmark::DoNotOptimize(chart->Render(chart->width(), chart->height()));
    }
  }
}
BENCHMARK_TEMPLATE(BM_ShowTheoryPage, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ShowTheoryPage, TForm2)->Unit(benchmark::kMillisecond);

}  // namespace
