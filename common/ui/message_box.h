// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace trelvane {

// Shows a message box with an OK button, titled with the application's title. Every message of
// the program goes through here, so tests can record messages instead of blocking on a dialog.
void ShowMessage(const QString& text);

// Replaces the dialog by a handler, for a run without windows that writes its messages where its
// user reads them; an empty function restores the dialog. Returns the handler it replaces, for
// the run to restore when it ends.
std::function<void(const QString&)> SetMessageHandler(std::function<void(const QString&)> handler);

// The same, for tests that record the messages.
inline void SetMessageRecorderForTesting(std::function<void(const QString&)> recorder) {
  SetMessageHandler(std::move(recorder));
}

}  // namespace trelvane
