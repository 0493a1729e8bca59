// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/chart.h"

#include <QString>

namespace trelvane {

// Makes room beside `first` for a window's own chart: `first` keeps the left half of its place
// and a new exportable chart, named `name` and titled `title`, takes the right half, `margin`
// pixels apart and `height` pixels tall from the same top. The new chart is a child of `first`'s
// parent.
Chart* AddChartBeside(Chart& first, const char* name, const QString& title, int height, int margin);

}  // namespace trelvane
