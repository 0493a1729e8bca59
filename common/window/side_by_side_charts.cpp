// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/side_by_side_charts.h"

#include "common/ui/exportable_chart.h"

namespace trelvane {

// Splits the first chart's rectangle, read before that chart is shrunk because both places derive
// from it.
Chart* AddChartBeside(Chart& first, const char* name, const QString& title, int height,
                      int margin) {
  const QRect whole = first.geometry();
  const int half = (whole.width() - margin) / 2;
  first.setGeometry(whole.x(), whole.y(), half, whole.height());
  auto* chart = MakeExportableChart(first.parentWidget());
  chart->setObjectName(QString::fromLatin1(name));
  chart->setAccessibleName(title);
  // The right chart takes the rounding remainder: for a width of 401 and a margin of 10, the left
  // gets 195 and the right 196.
  chart->setGeometry(whole.x() + half + margin, whole.y(), whole.width() - half - margin, height);
  chart->SetTitle(title);
  return chart;
}

}  // namespace trelvane
