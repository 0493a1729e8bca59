#include "common/ui/gauge.h"

#include <QPainter>

#include <algorithm>

namespace trelvane {

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Progress"));
}

void Gauge::SetProgress(int progress) {
  progress = std::clamp(progress, 0, 100);
  if (progress == progress_) return;
  progress_ = progress;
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
