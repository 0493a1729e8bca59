// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/keyboard_menu.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace trelvane {

namespace {

// Where a menu opened from the keyboard points: at the current item, where there is one.
QPoint KeyboardMenuPosition(const QWidget& widget) {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
    const QRect item = view->visualRect(view->currentIndex());
    // With no current item the rectangle is empty, and a current item scrolled out of view misses
    // the viewport; both fall through to the widget's centre.
    if (item.isValid() && view->viewport()->rect().intersects(item)) {
      // Item rectangles are in viewport coordinates, while the menu event goes to the view itself,
      // whose headers and frame shift the origin.
      return view->viewport()->mapTo(view, item.center());
    }
  }
  return widget.rect().center();
}

// Made a child of the widget it watches, so it is deleted with it and needs no other owner.
class ShiftF10Filter final : public QObject {
 public:
  explicit ShiftF10Filter(QWidget& widget) : QObject(&widget), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &widget_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad flag is masked out; a further modifier, as in Ctrl+Shift+F10, leaves the key to
    // the widget.
    if (key->key() != Qt::Key_F10 ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
      return false;
    }
    const QPoint position = KeyboardMenuPosition(widget_);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, position, widget_.mapToGlobal(position),
                           key->modifiers());
    QCoreApplication::sendEvent(&widget_, &menu);
    // Consumes the key press, so the widget does not handle it as well.
    return true;
  }

 private:
  QWidget& widget_;
};

}  // namespace

void OpenContextMenuOnShiftF10(QWidget& widget) {
  widget.installEventFilter(new ShiftF10Filter(widget));
}

}  // namespace trelvane
