// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_window.h"

#include "common/ui/chart_export.h"
#include "common/ui/help_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace trelvane {

namespace {

// What the title calls a chart: its title, or else the name screen readers call it by.
QString ChartName(const Chart& chart) {
  if (!chart.Title().isEmpty()) return chart.Title();
  if (!chart.accessibleName().isEmpty()) return chart.accessibleName();
  return QStringLiteral("Chart");
}

}  // namespace

ChartWindow* ChartWindow::Of(const Chart& source) {
  return source.findChild<ChartWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

ChartWindow* ChartWindow::Open(Chart& source, std::function<CsvTable()> makeTable) {
  ChartWindow* window = Of(source);
  if (window == nullptr) {
    window = new ChartWindow(source, std::move(makeTable));
    window->show();
  } else {
    // Out of the task bar if minimised; maximised stays maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  }
  window->raise();
  window->activateWindow();
  return window;
}

ChartWindow::ChartWindow(Chart& source, std::function<CsvTable()> makeTable)
    : QWidget(&source, Qt::Window), source_(source), sourceWindow_(source.window()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(source.objectName() + QStringLiteral("Window"));
  // A window takes no font from its parent: the copy is drawn in the source's.
  setFont(source.font());
  shown_ = new Chart(this);
  shown_->setObjectName(source.objectName());
  shown_->setAccessibleName(source.accessibleName());
  AddChartSaveActions(*shown_, std::move(makeTable));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(shown_);
  // F1: the user's guide at its section on charts, in the help window of the source's window.
  if (sourceWindow_ != nullptr) {
    ShowHelpOnF1(*this, *sourceWindow_, [] { return QStringLiteral("Charts"); });
  }

  // Large: three quarters of the screen the source stands on, in the middle of it.
  const QScreen* screen =
      source.screen() != nullptr ? source.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen->availableGeometry();
  resize(available.size() * 3 / 4);
  move(available.center() - rect().center());

  FollowSource();
  connect(&source, &Chart::Synchronised, this, &ChartWindow::FollowSource);
  // The source's window closing (or hiding) takes this window with it.
  if (sourceWindow_ != nullptr && sourceWindow_ != &source) sourceWindow_->installEventFilter(this);
}

void ChartWindow::FollowSource() {
  shown_->ShowCopyOf(source_);
  const QString owner = sourceWindow_ != nullptr ? sourceWindow_->windowTitle() : QString();
  setWindowTitle(owner.isEmpty() ? ChartName(source_)
                                 : ChartName(source_) + QStringLiteral(" - ") + owner);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous hides are the window system's (a minimised window); the program's own mean
  // the window was closed or put away.
  if (watched == sourceWindow_ && event->type() == QEvent::Hide && !event->spontaneous()) {
    close();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace trelvane
