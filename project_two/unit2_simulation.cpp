// The Project #2 window's "Simulation" page: options, signal generation and detection.
#include "project_two/unit2.h"

#include "common/simulation_options.h"

using namespace trelvane;

namespace {
constexpr int kPageWidth = 669;
}  // namespace

void TForm2::BuildSimulationPage() {
  Signals = MakeSignalCharts(TabSheet2, kPageWidth);
  TrackBar1 = Signals.TrackBar1;
  Label6 = Signals.Label6;

  // Where the first row of the "Noise Options" group puts it.
  SpinEditSamples = new SpinEdit(TabSheet2, 10, kMaxNumberOfSamples, 100, 10000);
  SpinEditSamples->setObjectName(QStringLiteral("SpinEditSamples"));
  SpinEditSamples->setAccessibleName(QStringLiteral("Number Of Samples"));
  SpinEditSamples->setGeometry(114, 411, 70, 21);
}

void TForm2::ConnectSimulationHandlers() {
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
}

void TForm2::TrackBar1Change() { ZoomSignalCharts(Signals); }
