// The Project #1 window's "Simulation" page: options, signal generation and detection.
#include "project_one/main_unit.h"

#include "common/system_page.h"

using namespace trelvane;

void TForm1::BuildSimulationPage() {
  SpinEditSamples = new SpinEdit(TabSheet2, 10, 5000000, 100, 10000);
  SpinEditSamples->setObjectName(QStringLiteral("SpinEditSamples"));
  SpinEditSamples->setAccessibleName(QStringLiteral("Number Of Samples"));
  TrackBar1 = new TrackBar(TabSheet2, 10, 10000, 500);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setAccessibleName(QStringLiteral("Zoom"));
  TrackBar1->setGeometry(32, 353, 529, 16);
  Label6 = MakeLabel(TabSheet2, "Label6", QString(), 580, 355);
}

void TForm1::ConnectSimulationHandlers() {
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
}

void TForm1::TrackBar1Change() {
  Label6->setText(QString::number(TrackBar1->Position()));
  Label6->adjustSize();
}
