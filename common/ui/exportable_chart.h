// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/csv_writer.h"
#include "common/ui/chart.h"

#include <functional>

class QWidget;

namespace trelvane {

// A new chart with its context menu for saving its picture and its data (chart_export.h): the way
// the program makes every chart. Owned by `parent`, or by the caller when `parent` is null.
Chart* MakeExportableChart(QWidget* parent);
// The same, with "Save data as CSV..." writing the table `makeTable` builds at that moment instead
// of the chart's series: for a chart whose data hold more than it can draw.
Chart* MakeExportableChart(QWidget* parent, std::function<CsvTable()> makeTable);

}  // namespace trelvane
