// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/csv_export.h"

#include "common/ui/file_dialog.h"
#include "common/ui/keyboard_menu.h"
#include "common/ui/locale_number.h"
#include "common/ui/save_file.h"
#include "common/ui/value_text.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>

#include <vector>

namespace trelvane {

namespace {

// A cell as "Copy" gives it: its number's every digit, or its text.
QString CellClipboardText(const QTableWidgetItem* item) {
  // A table widget has no item for a cell that was never filled; it copies as empty text, which
  // keeps the cells after it in their columns.
  if (item == nullptr) return {};
  // Qt::UserRole holds the number behind the shown text, where there is one. A cell without it
  // yields an invalid variant, whose type falls to the default branch and so gives the text.
  const QVariant number = item->data(Qt::UserRole);
  switch (number.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return FloatToStr(number.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
      return QString::number(number.toLongLong());
    default:
      return item->text();
  }
}

// Ctrl+C on a table: the table view's own copy would take the current cell's shown text.
class CopyKeyFilter : public QObject {
 public:
  CopyKeyFilter(QTableWidget& table, QAction& copy) : QObject(&table), copy_(copy) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    // The type is tested before the cast, which is valid for key events only. Qt sends
    // ShortcutOverride first; accepting it makes the key arrive as an ordinary KeyPress instead of
    // setting off a shortcut. The action is triggered at the KeyPress alone, so one press copies
    // once, and returning true keeps the key from the table.
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      event->accept();
      if (type == QEvent::KeyPress) copy_.trigger();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAction& copy_;
};

// Below this a write takes a few tens of milliseconds at most: no dialog.
constexpr std::size_t kProgressDialogRows = 100000;
constexpr int kProgressSteps = 1000;

}  // namespace

FileWriteResult WriteCsvWithProgress(QWidget* parent, const QString& fileName,
                                     const CsvTable& table) {
  // A short write runs without the progress callback: it serves no events and cannot be cancelled.
  if (table.RowCount < kProgressDialogRows) return WriteCsvFile(ToFilePath(fileName), table);

  // Turns null by itself when the widget is destroyed, which can happen while the callback below
  // serves events. `parent` must not be null for a long write, as a null one counts as gone and
  // stops it at the first callback.
  const QPointer<QWidget> source(parent);
  // The dialog gets no parent: it lives on the stack, and a parent destroyed during the write
  // would delete it a second time.
  QProgressDialog dialog(QStringLiteral("Saving %1...").arg(QFileInfo(fileName).fileName()),
                         QStringLiteral("Cancel"), 0, kProgressSteps);
  dialog.setWindowTitle(QCoreApplication::applicationName());
  // Events are served in the middle of the write, so input to the program's other windows is
  // blocked until it ends.
  dialog.setWindowModality(Qt::ApplicationModal);
  // With auto close and auto reset on, reaching the last step would reset and hide the dialog
  // before WriteCsvFile has returned.
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  dialog.setValue(0);
  dialog.show();
  return WriteCsvFile(ToFilePath(fileName), table, [&](std::size_t rows) {
    // Multiplied before dividing, as the integer quotient would otherwise stay 0 until the last
    // row: 250000 of 400000 rows give step 625 of 1000. RowCount is at least kProgressDialogRows
    // here, so never 0.
    dialog.setValue(static_cast<int>(rows * kProgressSteps / table.RowCount));
    // setValue serves events only when the shown percentage changes; Cancel must be seen anyway.
    QCoreApplication::processEvents();
    // The rows come from the source widget: if it went away meanwhile, stop reading them.
    return !dialog.wasCanceled() && !source.isNull();
  });
}

void AskAndSaveCsv(QWidget* parent, const QString& suggestedName,
                   const std::function<CsvTable()>& makeTable) {
  const QString fileName = AskSaveFileName(
      parent, QStringLiteral("Save as CSV"), QStringLiteral("CSV file (*.csv)"),
      SuggestedFileName(suggestedName, QStringLiteral("data"), QStringLiteral("csv")));
  if (fileName.isEmpty()) return;
  // The table is built only once a file name is chosen, so a cancelled dialog costs nothing and
  // the file gets the contents of that moment.
  ReportWrite(WriteCsvWithProgress(parent, fileName, makeTable()));
}

void AddSaveAsCsvAction(QWidget& widget, const QString& text, const QString& suggestedName,
                        std::function<CsvTable()> makeTable) {
  auto* action = new QAction(text, &widget);
  // With the widget as context the connection ends when the widget goes, which is what allows the
  // lambda to hold it by reference. The name and the table maker are kept by value, since the
  // action outlives this call.
  QObject::connect(action, &QAction::triggered, &widget,
                   [&widget, suggestedName, makeTable = std::move(makeTable)] {
                     AskAndSaveCsv(&widget, suggestedName, makeTable);
                   });
  widget.addAction(action);
  // Under this policy the context menu is made of the widget's own actions, so adding the action
  // above is enough to list it.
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
  // Header and row count are taken at once, but cells are read only when a row is asked for. The
  // table must therefore outlive the CsvTable and keep its rows and columns until the write is
  // done.
  csv.FillRow = [&table, columns](std::size_t row, CsvRow& cells) {
    for (int column = 0; column < columns; ++column) {
      const QTableWidgetItem* item = table.item(static_cast<int>(row), column);
      if (item == nullptr) {
        // An empty cell is still written, or the rest of the row would move one column to the
        // left.
        cells.AddEmpty();
        continue;
      }
      const QVariant number = item->data(Qt::UserRole);
      // The same choice of types as in CellClipboardText, so that a cell is a number in the file
      // whenever it is copied as one; change both together.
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

QString TableWidgetClipboardText(const QTableWidget& table) {
  std::vector<int> rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    bool selected = false;
    // One selected cell is enough to take its whole row, so the search ends at the first.
    for (int column = 0; column < table.columnCount() && !selected; ++column) {
      const QTableWidgetItem* item = table.item(row, column);
      selected = item != nullptr && item->isSelected();
    }
    if (selected) rows.push_back(row);
  }
  QStringList lines;
  // Without a selection the whole table is copied under its header. With cells of row 1 alone
  // selected the result is that single line and no header. Listing every row here lets the loop
  // below serve both cases.
  if (rows.empty()) {
    QStringList header;
    for (int column = 0; column < table.columnCount(); ++column) {
      header.append(table.model()->headerData(column, Qt::Horizontal).toString());
    }
    lines.append(header.join(QLatin1Char('\t')));
    for (int row = 0; row < table.rowCount(); ++row) rows.push_back(row);
  }
  for (const int row : rows) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      cells.append(CellClipboardText(table.item(row, column)));
    }
    lines.append(cells.join(QLatin1Char('\t')));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void AddCopyTableAction(QTableWidget& table) {
  auto* copy = new QAction(QString::fromLatin1(kCopyValueText), &table);
  copy->setObjectName(QStringLiteral("CopyTableAction"));
  copy->setShortcut(QKeySequence::Copy);
  // The shortcut holds only while the table itself has the focus, so several tables in one window
  // can each have Ctrl+C without clashing.
  copy->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(copy, &QAction::triggered, &table, [&table] {
    QGuiApplication::clipboard()->setText(TableWidgetClipboardText(table));
  });
  table.addAction(copy);
  table.setContextMenuPolicy(Qt::ActionsContextMenu);
  // The filter and the action it refers to are both children of the table and are deleted with it.
  table.installEventFilter(new CopyKeyFilter(table, *copy));
}

}  // namespace trelvane
