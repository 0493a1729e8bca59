// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/gauge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace trelvane {
namespace {

// What a screen reader asks of a gauge: a progress bar whose value is its percentage, read only.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleGauge(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QStringLiteral("%1%").arg(Progress());
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return Progress(); }
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  int Progress() const { return static_cast<const Gauge*>(widget())->Progress(); }
};

QAccessibleInterface* AccessibleGaugeOf(const QString& className, QObject* object) {
  if (className != QLatin1String(Gauge::staticMetaObject.className())) return nullptr;
  auto* gauge = qobject_cast<Gauge*>(object);
  return gauge != nullptr ? new AccessibleGauge(gauge) : nullptr;
}

}  // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
  // Once for the program: the first gauge made teaches the accessibility layer about gauges.
  static const bool kFactoryInstalled = [] {
    QAccessible::installFactory(AccessibleGaugeOf);
    return true;
  }();
  (void)kFactoryInstalled;
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Progress"));
}

void Gauge::SetProgress(int progress) {
  progress = std::clamp(progress, 0, 100);
  if (progress == progress_) return;
  progress_ = progress;
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, progress_);
    QAccessible::updateAccessibility(&event);
  }
  // The computation that drives the gauge holds the event loop, so a deferred update would
  // never show: paint now.
  if (isVisible()) repaint();
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect whole = rect();
  QRect filled = whole;
  filled.setWidth(whole.width() * progress_ / 100);
  const QString text = QStringLiteral("%1%").arg(progress_);

  painter.fillRect(whole, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(whole, Qt::AlignCenter, text);
  // Over the bar the text is drawn white, so it reads on both halves.
  painter.setClipRect(filled);
  painter.fillRect(filled, Qt::black);
  painter.setPen(Qt::white);
  painter.drawText(whole, Qt::AlignCenter, text);
}

}  // namespace trelvane
