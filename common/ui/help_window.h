// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QTextDocument;
class QUrl;

namespace trelvane {

// The program's help: the user's guide (docs/guide.md) in a window of its own, drawn by Qt's
// Markdown reader from a copy built into the program with its pictures, so it needs neither a web
// browser nor a network. The window belongs to the window it was opened from and goes with it;
// the guide's contents list leads to its sections, and F1 in the help window back to the contents.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);

  // The help window of `widget`'s window, made at the first call: each window that asks (the
  // launcher, an exercise window) has one of its own, its first child of this kind; a help
  // window is its own.
  static HelpWindow& Of(QWidget& widget);

  // Draws `markdown` into `document` exactly as the help window draws the guide: Qt's Markdown
  // reader (GitHub's dialect, as GitHub shows docs/guide.md), then each heading named by its text
  // and by GitHub's anchor of it (AnchorOf), so that the view can scroll to either.
  static void Render(QTextDocument& document, const QString& markdown);

  // GitHub's anchor of a heading, which the guide's links name ("#the-launcher"): the text in
  // lower case, without what is not a letter, a digit, a space, "-" or "_", its spaces made "-".
  static QString AnchorOf(const QString& heading);

  // Shows the window, raised and active, with the first heading that begins with `headingStart`
  // at the top of the view; the text's start when no heading does, and then answers false.
  bool ShowSection(const QString& headingStart);

  QTextBrowser* Browser = nullptr;

 private:
  // A link of the guide: one to a heading's anchor scrolls there; the guide has no other.
  void FollowLink(const QUrl& link);
};

// F1 in `window` shows the help of `owner`'s window (HelpWindow::Of) at the heading that begins
// with what `section` answers then. `owner` is `window` itself, or a window that outlives it.
void ShowHelpOnF1(QWidget& window, QWidget& owner, std::function<QString()> section);

}  // namespace trelvane
