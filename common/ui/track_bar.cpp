// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/track_bar.h"

#include "common/ui/locale_number.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <cmath>

namespace trelvane {
namespace {

// What a screen reader asks of a track bar: a slider whose value, range and step are in the
// units its label shows, and whose description says the quantity and the value in words. Qt's
// own slider interface reports the raw position (141 for a deviation of 1.41).
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleTrackBar(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return FloatToStr(Bar().ShownValue());
    // A description given by hand would go stale at the first move; the value's is always now.
    if (kind == QAccessible::Description) return Bar().ValueDescription();
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return Bar().ShownValue(); }
  void setCurrentValue(const QVariant& value) override {
    const double position = value.toDouble() * Bar().PositionsPerUnit();
    if (!std::isfinite(position)) return;
    // Clamped before rounding: a value far beyond the range has no int of its own.
    Bar().SetPosition(static_cast<int>(std::lround(std::clamp(
        position, static_cast<double>(Bar().minimum()), static_cast<double>(Bar().maximum())))));
  }
  QVariant maximumValue() const override { return InUnits(Bar().maximum()); }
  QVariant minimumValue() const override { return InUnits(Bar().minimum()); }
  QVariant minimumStepSize() const override { return InUnits(Bar().singleStep()); }

 private:
  TrackBar& Bar() const { return *static_cast<TrackBar*>(widget()); }
  double InUnits(int positions) const {
    return positions / static_cast<double>(Bar().PositionsPerUnit());
  }
};

QAccessibleInterface* AccessibleTrackBarOf(const QString& className, QObject* object) {
  if (className != QLatin1String(TrackBar::staticMetaObject.className())) return nullptr;
  auto* bar = qobject_cast<TrackBar*>(object);
  return bar != nullptr ? new AccessibleTrackBar(bar) : nullptr;
}

}  // namespace

TrackBar::TrackBar(QWidget* parent, int minimum, int maximum, int position)
    : QSlider(Qt::Horizontal, parent) {
  // Once for the program: the first bar made teaches the accessibility layer about track bars.
  static const bool kFactoryInstalled = [] {
    QAccessible::installFactory(AccessibleTrackBarOf);
    return true;
  }();
  (void)kFactoryInstalled;
  setRange(minimum, maximum);
  setValue(position);
  // QSlider::setValue clamps and signals synchronously only on a real change: exactly the
  // programmatic behaviour wanted. The release signal adds the user's final notification.
  connect(this, &QSlider::valueChanged, this, &TrackBar::RunOnChange);
  connect(this, &QSlider::sliderReleased, this, &TrackBar::RunOnChange);
}

void TrackBar::ShowValueAs(const QString& name, int positionsPerUnit) {
  valueName_ = name;
  positionsPerUnit_ = positionsPerUnit > 0 ? positionsPerUnit : 1;
}

QString TrackBar::ValueDescription() const {
  const QString name = valueName_.isEmpty() ? accessibleName() : valueName_;
  return name + QLatin1Char(' ') + FloatToStr(ShownValue());
}

void TrackBar::RunOnChange() {
  // QAbstractSlider announces the new value itself; the description, which follows it, is
  // announced here. Nothing is formatted while no screen reader listens.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (OnChange) OnChange();
}

}  // namespace trelvane
