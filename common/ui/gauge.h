// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace trelvane {

// A progress gauge from 0 to 100: a black bar on white with the percentage written across it.
// SetProgress clamps to the range and repaints at once, but only when the shown value changes.
class Gauge : public QWidget {
  Q_OBJECT

 public:
  explicit Gauge(QWidget* parent);

  int Progress() const { return progress_; }
  void SetProgress(int progress);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
};

}  // namespace trelvane
