// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace trelvane {

// The program's help: its README in a window of its own, drawn by Qt's Markdown reader from a
// copy built into the program with its pictures, so it needs neither a web browser nor a
// network. The window belongs to the window it was opened from and goes with it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // Shows the window, raised and active, with the first heading that begins with `headingStart`
  // at the top of the view (the text's start when no heading does).
  void ShowSection(const QString& headingStart);

  QTextBrowser* Browser = nullptr;
};

}  // namespace trelvane
