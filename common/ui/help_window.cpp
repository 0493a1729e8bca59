// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/help_window.h"

#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace trelvane {
namespace {

// Where the build puts the README and its pictures (common/ui/CMakeLists.txt); the README names
// its pictures by their paths in the source tree, which the resource keeps.
constexpr auto kHelpRoot = ":/help";
constexpr auto kHelpText = ":/help/README.md";

QString ReadHelpText() {
  QFile file(QString::fromLatin1(kHelpText));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("The help text is missing.");
  return QString::fromUtf8(file.readAll());
}

// The Markdown reader gives headings no anchors; each heading is named by its own text, so that
// the view can scroll to it the way it scrolls to an HTML anchor.
void NameHeadings(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({block.text()});
    cursor.mergeCharFormat(anchor);
  }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Trelvane help"));
  Browser = new QTextBrowser(this);
  Browser->setObjectName(QStringLiteral("HelpBrowser"));
  Browser->setAccessibleName(QStringLiteral("Help"));
  Browser->setSearchPaths({QString::fromLatin1(kHelpRoot)});
  // The README's links lead to files of the source tree, which the program does not hold.
  Browser->setOpenLinks(false);
  Browser->document()->setMarkdown(ReadHelpText());
  NameHeadings(*Browser->document());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);
  resize(760, 600);
}

void HelpWindow::ShowSection(const QString& headingStart) {
  show();
  raise();
  activateWindow();
  for (QTextBlock block = Browser->document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text().startsWith(headingStart)) {
      Browser->scrollToAnchor(block.text());
      return;
    }
  }
  Browser->moveCursor(QTextCursor::Start);
}

}  // namespace trelvane
