// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>
#include <QString>

#include <functional>

namespace trelvane {

// A horizontal track bar with the behaviour the windows rely on:
// - SetPosition clamps to the range and, only when the position really changes, runs OnChange
//   before it returns;
// - every change the user makes runs OnChange, and the end of a drag runs it once more;
// - no handler runs while a window is being built, because OnChange is assigned afterwards.
// A screen reader hears the value the bar's label shows, not the raw position: its accessible
// value is the position in the bar's units (ShowValueAs) and its description names the quantity
// with that value in the user's number format ("Std 1.41").
class TrackBar : public QSlider {
  Q_OBJECT

 public:
  TrackBar(QWidget* parent, int minimum, int maximum, int position);

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

  // What the bar's label calls the quantity it sets and how many positions make one unit of it
  // (100 for a bar in hundredths). Until told, the bar is named by its accessible name and a
  // position is one unit.
  void ShowValueAs(const QString& name, int positionsPerUnit);
  // The position in the bar's units.
  double ShownValue() const { return value() / static_cast<double>(positionsPerUnit_); }
  int PositionsPerUnit() const { return positionsPerUnit_; }
  // "<name> <value>", the value in the general number format of the default locale, as the
  // label writes it.
  QString ValueDescription() const;

  std::function<void()> OnChange;

 private:
  void RunOnChange();

  QString valueName_;
  int positionsPerUnit_ = 1;
};

}  // namespace trelvane
