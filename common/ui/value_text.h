// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

// The value labels of our own pages (Theory, Histogram, Neyman-Pearson): they show readable
// numbers (locale_number.h), and keep every digit at hand, in the tooltip's first line and in
// what "Copy" puts on the clipboard.
namespace trelvane {

// The caption of a value's or a table's copy action.
inline constexpr const char* kCopyValueText = "Copy";

// A tooltip with a value's every digit (`full`) as its first line, over `tip` (a formula and its
// meaning); either alone where the other is empty.
QString ValueTip(const QString& full, const QString& tip);

// Shows `shown` in `label` and fits the label to it. Its tooltip becomes ValueTip(full, the
// label's own tip: the one it had before its first value), and "Copy" in its context menu puts
// `full` on the clipboard. An empty `full` (no value to show) leaves the own tip alone and copies
// the shown text.
void ShowValueText(QLabel& label, const QString& shown, const QString& full);

// What "Copy" of a value label puts on the clipboard: the last `full` shown, or else its text.
QString ValueCopyText(const QLabel& label);

}  // namespace trelvane
