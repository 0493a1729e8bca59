#pragma once

#include <QString>

#include <functional>

namespace trelvane {

// Shows a message box with an OK button, titled with the application's title. Every message of
// the program goes through here, so tests can record messages instead of blocking on a dialog.
void ShowMessage(const QString& text);

// Replaces the dialog by a recorder; an empty function restores the dialog. Tests only.
void SetMessageRecorderForTesting(std::function<void(const QString&)> recorder);

}  // namespace trelvane
