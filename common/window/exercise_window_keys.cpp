// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the exercise windows besides those the widgets bring (Tab, the arrows, Space, and
// Ctrl+Tab between the pages): a page by its number, the Curves page's run, and the help.
#include "common/ui/help_window.h"
#include "common/window/exercise_window.h"

#include <QKeySequence>
#include <QShortcut>

#include <iterator>

namespace trelvane {

namespace {

// A key that presses `button` wherever the focus is in the window, while the button can be
// seen and pressed: a key of the Curves page does nothing while another page is shown, and the
// key of a disabled button does nothing at all (the button's own shortcut would also click it
// late, after its pressed look has been shown for a while).
void PressOnKey(QPushButton* button, const QKeySequence& key) {
  auto* shortcut = new QShortcut(key, button);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

}  // namespace

void ExerciseWindow::ConnectKeys() {
  const QKeySequence pageKeys[] = {
      QKeySequence(Qt::CTRL | Qt::Key_1), QKeySequence(Qt::CTRL | Qt::Key_2),
      QKeySequence(Qt::CTRL | Qt::Key_3), QKeySequence(Qt::CTRL | Qt::Key_4),
      QKeySequence(Qt::CTRL | Qt::Key_5)};
  for (int page = 0; page < PageControl1->count() && page < std::ssize(pageKeys); ++page) {
    auto* shortcut = new QShortcut(pageKeys[page], this);
    connect(shortcut, &QShortcut::activated, this,
            [this, page] { PageControl1->setCurrentIndex(page); });
  }
  PressOnKey(TabSheet4->RunCurveBtn, QKeySequence(Qt::CTRL | Qt::Key_R));
  // Escape has no other use in this window: it is no dialog, so it never closes it.
  PressOnKey(TabSheet4->CancelCurveBtn, QKeySequence(Qt::Key_Escape));
  ShowHelpOnF1(*this, *this, [this] { return HelpSection(); });
}

QString ExerciseWindow::HelpSection() const {
  // The guide's section of a page is headed "The <page> page: ..." (docs/guide.md).
  return QStringLiteral("The %1 page").arg(PageControl1->tabText(PageControl1->currentIndex()));
}

HelpWindow* ExerciseWindow::Help() const {
  return findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace trelvane
