// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/window_frame.h"

#include "common/ui/widgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

namespace trelvane {

void SetUpExerciseWindow(QWidget& window, const QString& caption, QSize clientSize,
                         QPalette::ColorRole background) {
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setWindowTitle(caption);
  window.setFixedSize(clientSize);
  window.setFont(WindowFont());
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, palette.color(background));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  // Every new window of a project opens centred, exactly over the previous one.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), clientSize);
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

QTabWidget* MakePageControl(QWidget* window, QRect place) {
  auto* pages = new QTabWidget(window);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(place);
  pages->setDocumentMode(true);  // tabs drawn as a row of buttons above the page
  return pages;
}

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
  auto* page = new QWidget();
  page->setObjectName(QString::fromLatin1(name));
  pages->addTab(page, caption);
  return page;
}

}  // namespace trelvane
