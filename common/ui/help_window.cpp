// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/help_window.h"

#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace trelvane {
namespace {

// Where the build puts the guide and its pictures (common/ui/CMakeLists.txt), at their paths in
// the source tree; the guide names its pictures relative to its own folder, as GitHub reads them.
constexpr auto kGuideFolder = ":/help/docs";
constexpr auto kGuideText = ":/help/docs/guide.md";
// The heading the help window's own F1 goes back to.
constexpr auto kContentsHeading = "Contents";

QString ReadGuide() {
  QFile file(QString::fromLatin1(kGuideText));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("The user's guide is missing.");
  return QString::fromUtf8(file.readAll());
}

// The Markdown reader gives headings no anchors; each heading is named by its own text and by
// GitHub's anchor of it, so that the view can scroll to it the way it scrolls to an HTML anchor.
void NameHeadings(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({block.text(), HelpWindow::AnchorOf(block.text())});
    cursor.mergeCharFormat(anchor);
  }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Trelvane: user's guide"));
  Browser = new QTextBrowser(this);
  Browser->setObjectName(QStringLiteral("HelpBrowser"));
  Browser->setAccessibleName(QStringLiteral("User's guide"));
  Browser->setSearchPaths({QString::fromLatin1(kGuideFolder)});
  // The browser would look for a linked file; the guide's links lead to its own headings.
  Browser->setOpenLinks(false);
  connect(Browser, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  Render(*Browser->document(), ReadGuide());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);
  resize(760, 600);
  ShowHelpOnF1(*this, *this, [] { return QString::fromLatin1(kContentsHeading); });
}

HelpWindow& HelpWindow::Of(QWidget& widget) {
  QWidget& owner = *widget.window();
  if (auto* self = qobject_cast<HelpWindow*>(&owner)) return *self;  // F1 in the help window
  if (auto* help = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *help;
  }
  return *new HelpWindow(&owner);
}

void HelpWindow::Render(QTextDocument& document, const QString& markdown) {
  document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  NameHeadings(document);
}

QString HelpWindow::AnchorOf(const QString& heading) {
  QString anchor;
  for (const QChar c : heading.toLower()) {
    if (c == QLatin1Char(' ')) {
      anchor += QLatin1Char('-');
    } else if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) {
      anchor += c;
    }
  }
  return anchor;
}

bool HelpWindow::ShowSection(const QString& headingStart) {
  show();
  raise();
  activateWindow();
  for (QTextBlock block = Browser->document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text().startsWith(headingStart)) {
      Browser->scrollToAnchor(block.text());
      return true;
    }
  }
  Browser->moveCursor(QTextCursor::Start);
  return false;
}

void HelpWindow::FollowLink(const QUrl& link) {
  if (link.hasFragment() && link.path().isEmpty()) Browser->scrollToAnchor(link.fragment());
}

void ShowHelpOnF1(QWidget& window, QWidget& owner, std::function<QString()> section) {
  auto* key = new QShortcut(QKeySequence(QKeySequence::HelpContents), &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &window,
                   [owner = QPointer<QWidget>(&owner), section = std::move(section)] {
                     if (owner) HelpWindow::Of(*owner).ShowSection(section());
                   });
}

}  // namespace trelvane
