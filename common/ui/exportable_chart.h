#pragma once

#include "common/ui/chart.h"

class QWidget;

namespace trelvane {

// A new chart with its context menu for saving its picture and its data (chart_export.h): the way
// the program makes every chart. Owned by `parent`, or by the caller when `parent` is null.
Chart* MakeExportableChart(QWidget* parent);

}  // namespace trelvane
