// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_accessible.h"

#include "common/ui/chart.h"
#include "common/ui/locale_number.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include <algorithm>

namespace trelvane {
namespace {

// Lets Qt's accessibility layer read a chart in words. Once the factory is installed, a Chart gets
// an AccessibleChart, which passes name and description queries on to the chart and stores no text
// itself, so the answers follow the chart's present state. DescribeChartData builds its wording
// from the series' current points and counts.
class AccessibleChart : public QAccessibleWidget {
 public:
  explicit AccessibleChart(Chart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

  QString text(QAccessible::Text kind) const override {
    const auto& chart = *static_cast<const Chart*>(widget());
    if (kind == QAccessible::Name) return chart.AccessibleTitle();
    if (kind == QAccessible::Description) return chart.Description();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* AccessibleChartOf(const QString& className, QObject* object) {
  // Qt tries the names of an object's base classes in turn, so a class derived from Chart is
  // matched here too. Null leaves the object to other factories.
  if (className != QLatin1String(Chart::staticMetaObject.className())) return nullptr;
  auto* chart = qobject_cast<Chart*>(object);
  return chart != nullptr ? new AccessibleChart(chart) : nullptr;
}

QString DescribeSeries(const ChartSeries& series, const QString& xName) {
  const std::vector<ChartPoint>& points = series.Points();
  // Needs at least one point; DescribeChartData passes over empty series.
  const ChartPoint& last = points.back();
  if (points.size() == 1) {
    return QStringLiteral("%1: 1 point, %2 at %3 %4")
        .arg(series.Name(), FloatToStr(last.Y), xName, FloatToStr(last.X));
  }
  // Points stand in the order they were added, so the ends of x are searched for: x of 3, 1, 2
  // reads "from 1 to 3", with the last at 2.
  const auto [lowest, highest] =
      std::minmax_element(points.begin(), points.end(),
                          [](const ChartPoint& a, const ChartPoint& b) { return a.X < b.X; });
  return QStringLiteral("%1: %2 points, %3 from %4 to %5, the last %6 at %7")
      .arg(series.Name())
      .arg(points.size())
      .arg(xName, FloatToStr(lowest->X), FloatToStr(highest->X), FloatToStr(last.Y),
           FloatToStr(last.X));
}

}  // namespace

void InstallAccessibleCharts() {
  // The static's initialiser runs on the first call only, so repeated calls install the factory
  // once.
  static const bool kInstalled = [] {
    QAccessible::installFactory(AccessibleChartOf);
    return true;
  }();
  (void)kInstalled;
}

QString DescribeChartData(const Chart& chart) {
  const QString axisTitle = chart.AxisTitle(AxisDirection::Horizontal);
  const QString xName = axisTitle.isEmpty() ? QStringLiteral("x") : axisTitle;
  QStringList parts;
  for (const ChartSeries* series : chart.PointSeriesList()) {
    if (series->Count() > 0) parts.append(DescribeSeries(*series, xName));
  }
  for (const SampleSeries* series : chart.SampleSeriesList()) {
    if (series->Count() > 0) {
      parts.append(QStringLiteral("%1: %2 samples").arg(series->Name()).arg(series->Count()));
    }
  }
  return parts.isEmpty() ? QStringLiteral("No data") : parts.join(QStringLiteral("; "));
}

}  // namespace trelvane
