// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/csv_writer.h"
#include "common/ui/chart.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace trelvane {

// A chart opened large: a resizable, maximisable window of its own showing a copy of a chart of
// an exercise window (the source), which follows the source at every drawing of it, with the
// source's menu for saving its picture and data. The window belongs to the source chart: it
// closes when the source's window is closed or hidden, goes when the source chart goes, and frees
// itself when it is closed. A source has at most one such window. GUI thread only.
class ChartWindow final : public QWidget {
  Q_OBJECT

 public:
  // Opens the window of `source`, or raises the one already open. "Save data as CSV..." in the
  // window writes the table `makeTable` builds, as the source's own menu does.
  static ChartWindow* Open(Chart& source, std::function<CsvTable()> makeTable);
  // The window `source` has open, or null.
  static ChartWindow* Of(const Chart& source);

  // The copy the window shows.
  Chart& Shown() { return *shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ChartWindow(Chart& source, std::function<CsvTable()> makeTable);

  // Takes the source's picture and the names in the title again.
  void FollowSource();

  Chart& source_;  // the parent: outlives the window
  QPointer<QWidget> sourceWindow_;
  Chart* shown_ = nullptr;
};

}  // namespace trelvane
