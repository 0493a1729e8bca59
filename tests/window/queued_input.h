// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Input that arrives while a handler holds the event loop: posted events wait in the queue, as a
// user's clicks and keys do during a run, and a hook runs inside the run itself.

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

namespace trelvane::testing {

// Runs `action` once, at a widget's first paint, that is inside a run that holds the event loop.
class DuringRun : public QObject {
 public:
  DuringRun(QWidget* painted, std::function<void()> action) : action_(std::move(action)) {
    painted->installEventFilter(this);
  }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && action_) std::exchange(action_, nullptr)();
    return false;
  }
  bool Ran() const { return !action_; }

 private:
  std::function<void()> action_;
};

// A left click at the middle of a button, posted: it waits in the queue like a user's click
// while a handler runs.
inline void PostClick(QWidget* button) {
  const QPointF middle = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(middle);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        button, new QMouseEvent(type, middle, global, Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
  }
}

// Keys posted to a widget, all of its text selected first: they wait in the queue like a user's
// typing while a handler runs.
inline void PostTyping(QWidget* widget, const QString& text) {
  const auto post = [widget](int key, Qt::KeyboardModifiers modifiers, const QString& typed) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QCoreApplication::postEvent(widget, new QKeyEvent(type, key, modifiers, typed));
    }
  };
  post(Qt::Key_A, Qt::ControlModifier, QString());
  for (const QChar c : text) post(c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

}  // namespace trelvane::testing
