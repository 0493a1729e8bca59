// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one place that includes the plot library's header; only the chart adapter includes this.
// Debian ships QCustomPlot as a shared library: QCUSTOMPLOT_USE_LIBRARY makes its classes
// imported rather than compiled into our objects. The header lives in the system include path,
// so its own warnings stay out of our warnings-as-errors build.
#ifndef QCUSTOMPLOT_USE_LIBRARY
#define QCUSTOMPLOT_USE_LIBRARY
#endif
#include <qcustomplot.h>
