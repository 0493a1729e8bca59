// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace trelvane {

// Asks for the name of a file to save, starting in the folder of the previous answer to the same
// dialog (kept between runs) with `suggestedName` filled in. `filter` lists the file kinds as Qt
// writes them
// ("PNG image (*.png);;PDF document (*.pdf)"); a name typed without an extension gets the one of
// the chosen kind. Answers an empty string when the user cancels. Every save of the program asks
// through here, so tests can answer instead of blocking on a dialog.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suggestedName = {});

// Replaces the dialog by a function answering (caption, filter, suggestedName) with the file
// name; an empty function restores the dialog. Tests only.
void SetSaveFileNameAnswerForTesting(
    std::function<QString(const QString& caption, const QString& filter,
                          const QString& suggestedName)>
        answer);

// Asks for the name of an existing file to open, starting in the folder of the previous answer to
// the same dialog;
// an empty string when the user cancels.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

// Replaces the open dialog by a function answering (caption, filter) with the file name; an
// empty function restores the dialog. Tests only.
void SetOpenFileNameAnswerForTesting(
    std::function<QString(const QString& caption, const QString& filter)> answer);

}  // namespace trelvane
