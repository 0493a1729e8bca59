// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace trelvane {

// The folder the file dialogs captioned `caption` start in: the folder of the last answer to
// them, kept in the user's settings store between runs, while it is there; else the user's
// documents folder (QStandardPaths), made if it is missing; else the home folder.
QString DialogStartFolder(const QString& caption);

// Asks for the name of a file to save, starting in DialogStartFolder(caption) with
// `suggestedName` filled in. `filter` lists the file kinds as Qt writes them
// ("PNG image (*.png);;PDF document (*.pdf)"); a name typed without an extension gets the one of
// the chosen kind, and choosing a kind changes the extension of the name filled in when it is
// another kind's. The answer's folder is kept for the next time. Answers an empty string when the
// user cancels. Every save of the program asks through here, so tests can answer instead of
// blocking on a dialog.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suggestedName = {});

// Replaces the dialog by a function answering (caption, filter, suggestedName) with the file
// name, whose folder is kept as a dialog's answer is; an empty function restores the dialog.
// Tests only.
void SetSaveFileNameAnswerForTesting(
    std::function<QString(const QString& caption, const QString& filter,
                          const QString& suggestedName)>
        answer);

// Asks for the name of an existing file to open, starting in DialogStartFolder(caption); an empty
// string when the user cancels.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

// Replaces the open dialog by a function answering (caption, filter) with the file name; an
// empty function restores the dialog. Tests only.
void SetOpenFileNameAnswerForTesting(
    std::function<QString(const QString& caption, const QString& filter)> answer);

}  // namespace trelvane
