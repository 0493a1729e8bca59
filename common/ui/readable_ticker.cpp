#include "common/ui/readable_ticker.h"

#include <QFontMetrics>

namespace trelvane {

double ReadableTicker::getTickStep(const QCPRange& range) {
  constexpr int kMostTicks = 5;
  const double height = axis_->axisRect()->height();
  setTickCount(kMostTicks);
  // Not laid out yet: the library's choice, until the next layout knows the height.
  if (height <= 0 || range.size() <= 0) return QCPAxisTicker::getTickStep(range);
  const double labelHeight = QFontMetrics(axis_->tickLabelFont()).height();
  double step = 0;
  for (int count = kMostTicks; count >= 1; --count) {
    setTickCount(count);
    step = QCPAxisTicker::getTickStep(range);
    if (step / range.size() * height >= labelHeight) break;
  }
  return step;
}

}  // namespace trelvane
