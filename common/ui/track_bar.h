#pragma once

#include <QSlider>

#include <functional>

namespace trelvane {

// A horizontal track bar with the behaviour the windows rely on:
// - SetPosition clamps to the range and, only when the position really changes, runs OnChange
//   before it returns;
// - every change the user makes runs OnChange, and the end of a drag runs it once more;
// - no handler runs while a window is being built, because OnChange is assigned afterwards.
class TrackBar : public QSlider {
  Q_OBJECT

 public:
  TrackBar(QWidget* parent, int minimum, int maximum, int position);

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

  std::function<void()> OnChange;

 private:
  void RunOnChange();
};

}  // namespace trelvane
