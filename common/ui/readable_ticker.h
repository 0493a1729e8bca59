#pragma once

#include "common/ui/plot_library.h"

namespace trelvane {

// Tick marks of a vertical axis that never crowd: of the usual "nice" steps the ticker takes the
// one for the most ticks, up to the library's default of five, whose labels still stand at least
// a label's height apart on the plot area's current height. A plot of 112 pixels thus gets three
// or so labels where five would overlap.
class ReadableTicker : public QCPAxisTicker {
 public:
  explicit ReadableTicker(const QCPAxis* axis) : axis_(axis) {}

 protected:
  double getTickStep(const QCPRange& range) override;

 private:
  const QCPAxis* axis_;
};

}  // namespace trelvane
