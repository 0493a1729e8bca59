// The Project #1 System page as a student drives it: a value bar dragged, the F(G1) sweep.
#include "project_one/main_unit.h"

#include <benchmark/benchmark.h>

namespace {

// One notification of the Std bar: analysis, labels, and the density chart redrawn whole into
// an offscreen image of the chart's size.
void BM_Form1ValueBarChange(benchmark::State& state) {
  TForm1 form;
  int position = 141;
  for (auto _ : state) {
    position = position == 141 ? 142 : 141;
    form.TrackBarStd->SetPosition(position);
    benchmark::DoNotOptimize(form.Chart2->Render(659, 210));
  }
}
BENCHMARK(BM_Form1ValueBarChange)->Unit(benchmark::kMillisecond);

// "Calculate F(G1)": 301 analyses, the list, the bars, the labels and the restored threshold.
void BM_Form1Sweep(benchmark::State& state) {
  TForm1 form;
  for (auto _ : state) form.PeBtnClick();
}
BENCHMARK(BM_Form1Sweep)->Unit(benchmark::kMillisecond);

}  // namespace
