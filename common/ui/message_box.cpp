// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace trelvane {

namespace {
// Passes each message to the installed handler, or to a modal information box while the handler is
// empty. The handler is a function-local static, built at its first use.
std::function<void(const QString&)>& Recorder() {
  static std::function<void(const QString&)> handler;
  return handler;
}
}  // namespace

void ShowMessage(const QString& text) {
  if (Recorder()) {
    Recorder()(text);
    return;
  }
  QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                           text);
}

std::function<void(const QString&)> SetMessageHandler(std::function<void(const QString&)> handler) {
  // Handing the old handler back lets nested replacements be undone in reverse order.
  return std::exchange(Recorder(), std::move(handler));
}

}  // namespace trelvane
