// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace trelvane {

// The application object of the program. An exception that escapes an event handler ends in
// notify() instead of in the event loop: its message is shown through ShowMessage ("Out of
// memory" for a failed allocation, the exception's own text otherwise) and the event counts as
// not handled. The loop goes on and every window stays open. This is a last resort: Qt's own
// frames between the handler and here are unwound without their destructors, leaking the few
// small objects they held, so a handler catches what it expects (a failed allocation) itself.
class GuardedApplication : public QApplication {
  Q_OBJECT

 public:
  // argc must outlive the application object, as for QApplication.
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The message shown for the exception being handled; call only inside a catch block.
QString CurrentExceptionMessage();

}  // namespace trelvane
