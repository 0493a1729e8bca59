#include "common/ui/track_bar.h"

namespace trelvane {

TrackBar::TrackBar(QWidget* parent, int minimum, int maximum, int position)
    : QSlider(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setValue(position);
  // QSlider::setValue clamps and signals synchronously only on a real change: exactly the
  // programmatic behaviour wanted. The release signal adds the user's final notification.
  connect(this, &QSlider::valueChanged, this, &TrackBar::RunOnChange);
  connect(this, &QSlider::sliderReleased, this, &TrackBar::RunOnChange);
}

void TrackBar::RunOnChange() {
  if (OnChange) OnChange();
}

}  // namespace trelvane
