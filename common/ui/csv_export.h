// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/csv_writer.h"

#include <QString>

#include <functional>

class QTableWidget;
class QWidget;

namespace trelvane {

// The caption of the context-menu action that saves a list or a table.
inline constexpr const char* kSaveAsCsvText = "Save as CSV...";

// Writes `table` to `fileName`. A table of 100,000 rows or more shows an application-modal
// progress dialog whose "Cancel" stops the write (nothing is left behind then); events are
// served while it writes. The dialog has no parent, so it survives whatever the events do to
// `parent`. Shows nothing on failure: the caller reports the result.
FileWriteResult WriteCsvWithProgress(QWidget* parent, const QString& fileName,
                                     const CsvTable& table);

// Asks for a CSV file name (caption "Save as CSV"), suggesting SuggestedFileName(suggestedName,
// "data", "csv"), and writes the table that `makeTable` builds at that moment; a failure is
// shown with its reason. Nothing happens if the user cancels.
void AskAndSaveCsv(QWidget* parent, const QString& suggestedName,
                   const std::function<CsvTable()>& makeTable);

// Gives `widget` a context-menu action captioned `text` that runs AskAndSaveCsv. The widget's
// context menu then shows its actions (Qt::ActionsContextMenu), opened by the mouse, the Menu key
// or Shift+F10.
void AddSaveAsCsvAction(QWidget& widget, const QString& text, const QString& suggestedName,
                        std::function<CsvTable()> makeTable);

// A table widget's content as CSV: the horizontal header's texts as the header row, then each
// cell as the exact number it carries in Qt::UserRole (a double, or an integer) or else as its
// text; a missing cell is empty.
CsvTable TableWidgetCsvTable(const QTableWidget& table);

// Gives a table widget the context-menu action "Save as CSV..." writing TableWidgetCsvTable.
void AddSaveTableAsCsvAction(QTableWidget& table, const QString& suggestedName);

// What "Copy" of a table widget puts on the clipboard: its selected rows, or with none selected
// the header and every row, each a line of cells apart by tabs (as spreadsheets paste them):
// each number a cell carries in Qt::UserRole in the general format in the default locale (every
// digit, whatever the cell shows), else the cell's text.
QString TableWidgetClipboardText(const QTableWidget& table);

// Gives a table widget "Copy" (Ctrl+C, and in its context menu), putting
// TableWidgetClipboardText on the clipboard instead of the current cell's text.
void AddCopyTableAction(QTableWidget& table);

}  // namespace trelvane
