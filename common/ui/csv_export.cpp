// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/csv_export.h"

#include "common/ui/file_dialog.h"
#include "common/ui/keyboard_menu.h"
#include "common/ui/save_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>

namespace trelvane {

namespace {

// Below this a write takes a few tens of milliseconds at most: no dialog.
constexpr std::size_t kProgressDialogRows = 100000;
constexpr int kProgressSteps = 1000;

}  // namespace

FileWriteResult WriteCsvWithProgress(QWidget* parent, const QString& fileName,
                                     const CsvTable& table) {
  if (table.RowCount < kProgressDialogRows) return WriteCsvFile(ToFilePath(fileName), table);

  const QPointer<QWidget> source(parent);
  QProgressDialog dialog(QStringLiteral("Saving %1...").arg(QFileInfo(fileName).fileName()),
                         QStringLiteral("Cancel"), 0, kProgressSteps);
  dialog.setWindowTitle(QCoreApplication::applicationName());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  dialog.setValue(0);
  dialog.show();
  return WriteCsvFile(ToFilePath(fileName), table, [&](std::size_t rows) {
    dialog.setValue(static_cast<int>(rows * kProgressSteps / table.RowCount));
    // setValue serves events only when the shown percentage changes; Cancel must be seen anyway.
    QCoreApplication::processEvents();
    // The rows come from the source widget: if it went away meanwhile, stop reading them.
    return !dialog.wasCanceled() && !source.isNull();
  });
}

void AskAndSaveCsv(QWidget* parent, const QString& suggestedName,
                   const std::function<CsvTable()>& makeTable) {
  const QString fileName = AskSaveFileName(parent, QStringLiteral("Save as CSV"),
                                           QStringLiteral("CSV file (*.csv)"), suggestedName);
  if (fileName.isEmpty()) return;
  ReportWrite(WriteCsvWithProgress(parent, fileName, makeTable()));
}

void AddSaveAsCsvAction(QWidget& widget, const QString& text, const QString& suggestedName,
                        std::function<CsvTable()> makeTable) {
  auto* action = new QAction(text, &widget);
  QObject::connect(action, &QAction::triggered, &widget,
                   [&widget, suggestedName, makeTable = std::move(makeTable)] {
                     AskAndSaveCsv(&widget, suggestedName, makeTable);
                   });
  widget.addAction(action);
  widget.setContextMenuPolicy(Qt::ActionsContextMenu);
  OpenContextMenuOnShiftF10(widget);
}

CsvTable TableWidgetCsvTable(const QTableWidget& table) {
  CsvTable csv;
  const int columns = table.columnCount();
  for (int column = 0; column < columns; ++column) {
    csv.Header.push_back(
        table.model()->headerData(column, Qt::Horizontal).toString().toStdString());
  }
  csv.RowCount = static_cast<std::size_t>(table.rowCount());
  csv.FillRow = [&table, columns](std::size_t row, CsvRow& cells) {
    for (int column = 0; column < columns; ++column) {
      const QTableWidgetItem* item = table.item(static_cast<int>(row), column);
      if (item == nullptr) {
        cells.AddEmpty();
        continue;
      }
      const QVariant number = item->data(Qt::UserRole);
      switch (number.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
          cells.AddNumber(number.toDouble());
          break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
          cells.AddInteger(number.toLongLong());
          break;
        default:
          cells.AddText(item->text().toStdString());
      }
    }
  };
  return csv;
}

void AddSaveTableAsCsvAction(QTableWidget& table, const QString& suggestedName) {
  AddSaveAsCsvAction(table, QString::fromLatin1(kSaveAsCsvText), suggestedName,
                     [&table] { return TableWidgetCsvTable(table); });
}

}  // namespace trelvane
