// The System page's two everyday costs, opening a window and dragging a value bar, with the
// colour-blind safe palette in force: the hatching over the region bars is drawn on top of them.
// Compare with BM_OpenWindow and BM_ValueBarChange (bench_windows.cpp), the same steps in the
// default palette.
#include "common/ui/active_palette.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"

#include <benchmark/benchmark.h>

namespace {

// The safe palette for one benchmark, the default one again after it.
class SafeColours {
 public:
  SafeColours() { trelvane::UseChartPalette(trelvane::PaletteChoice::ColourBlindSafe); }
  SafeColours(const SafeColours&) = delete;
  SafeColours& operator=(const SafeColours&) = delete;
  ~SafeColours() { trelvane::UseChartPalette(trelvane::PaletteChoice::Default); }
};

template <class Form>
void BM_OpenWindowSafeColours(benchmark::State& state) {
  const SafeColours colours;
  for (auto _ : state) {
    auto* form = new Form();
    form->show();
    benchmark::DoNotOptimize(form->grab());
    delete form;
  }
}
BENCHMARK_TEMPLATE(BM_OpenWindowSafeColours, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenWindowSafeColours, TForm2)->Unit(benchmark::kMillisecond);

template <class Form>
void BM_ValueBarChangeSafeColours(benchmark::State& state) {
  const SafeColours colours;
  Form form;
  int position = 141;
  for (auto _ : state) {
    position = position == 141 ? 142 : 141;
    form.TrackBarStd->SetPosition(position);
    benchmark::DoNotOptimize(form.Chart2->Render(659, 210));
  }
}
BENCHMARK_TEMPLATE(BM_ValueBarChangeSafeColours, TForm1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ValueBarChangeSafeColours, TForm2)->Unit(benchmark::kMillisecond);

}  // namespace
