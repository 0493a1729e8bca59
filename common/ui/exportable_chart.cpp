#include "common/ui/exportable_chart.h"

#include "common/ui/chart_export.h"

namespace trelvane {

Chart* MakeExportableChart(QWidget* parent) {
  auto* chart = new Chart(parent);
  InstallChartExportMenu(*chart);
  return chart;
}

}  // namespace trelvane
