// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace trelvane {

class Chart;

// Teaches the accessibility layer about charts, once for the program: a chart is read as a
// chart named by Chart::AccessibleTitle and described by Chart::Description, both asked afresh
// whenever a screen reader asks.
void InstallAccessibleCharts();

// What a chart shows, in words, for a screen reader: for each series that holds data, its name,
// how many points, the range of x they cover (named after the bottom axis) and the last point;
// for a sample series, how many samples. "No data" for a chart without any. Numbers in the
// general format of the default locale.
QString DescribeChartData(const Chart& chart);

}  // namespace trelvane
