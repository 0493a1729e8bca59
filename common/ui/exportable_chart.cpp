// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/exportable_chart.h"

#include "common/ui/chart_export.h"

#include <utility>

namespace trelvane {

// Creates the chart under the given parent and installs its export menu before handing it back;
// the overload moves the caller's table builder into that menu.
Chart* MakeExportableChart(QWidget* parent) {
  auto* chart = new Chart(parent);
  InstallChartExportMenu(*chart);
  return chart;
}

Chart* MakeExportableChart(QWidget* parent, std::function<CsvTable()> makeTable) {
  auto* chart = new Chart(parent);
  InstallChartExportMenu(*chart, std::move(makeTable));
  return chart;
}

}  // namespace trelvane
