// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/guarded_application.h"

#include "common/ui/message_box.h"

#include <cstdio>
#include <exception>
#include <new>

namespace trelvane {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // Nothing may leave here: an exception in the event loop would end the program.
    try {
      ShowMessage(CurrentExceptionMessage());
    } catch (...) {
      std::fputs("Trelvane: an error could not be shown\n", stderr);
    }
    return false;
  }
}

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Out of memory");
  } catch (const std::exception& error) {
    const QString text = QString::fromLocal8Bit(error.what());
    return text.isEmpty() ? QStringLiteral("Unknown error") : text;
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

}  // namespace trelvane
