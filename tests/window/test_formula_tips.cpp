// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas at hand: every result label of the System, Theory and Curves pages, and every row
// of the Theory table, tells its formula and what it means in a tooltip, in both windows.
#include "common/ui/locale_number.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// A formula over its meaning: two lines, neither empty.
void ExpectFormulaTip(const QString& tip, const std::string& where) {
  const QStringList lines = tip.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2) << where << ": " << tip.toStdString();
  EXPECT_FALSE(lines[0].trimmed().isEmpty()) << where;
  EXPECT_FALSE(lines[1].trimmed().isEmpty()) << where;
}

// The result labels of a window's System, Theory and Curves pages: the System page's result
// group and its sweep minimum, the run and seed labels of the Theory page, and the run seed
// and status of the Curves page.
std::vector<QLabel*> ResultLabels(ExerciseWindow& form) {
  std::vector<QLabel*> labels;
  for (QLabel* label : form.GroupBox2->findChildren<QLabel*>()) labels.push_back(label);
  labels.push_back(form.LabelMinValue);
  for (QLabel* label : form.TabSheet3->GroupBoxRun->findChildren<QLabel*>()) {
    // Project #2 has no send-again ratio: its label is hidden.
    if (label->isVisibleTo(form.TabSheet3)) labels.push_back(label);
  }
  labels.push_back(form.TabSheet3->LabelLastSeed);
  labels.push_back(form.TabSheet4->LabelRunSeed);
  labels.push_back(form.TabSheet4->LabelCurveStatus);
  return labels;
}

struct WindowCase {
  const char* Name;
  std::function<std::unique_ptr<ExerciseWindow>()> Make;
  std::size_t ResultLabelCount;
};

const WindowCase kWindows[] = {
    {"Project #1", [] { return std::make_unique<TForm1>(); }, 7 + 1 + 5 + 1 + 2},
    {"Project #2", [] { return std::make_unique<TForm2>(); }, 4 + 1 + 4 + 1 + 2},
};

TEST(FormulaTips, EveryResultLabelTellsItsFormula) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.Name);
    for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
      const ScopedLocale scoped(locale);
      const std::unique_ptr<ExerciseWindow> form = c.Make();
      const std::vector<QLabel*> labels = ResultLabels(*form);
      EXPECT_EQ(labels.size(), c.ResultLabelCount);
      QSet<QString> tips;
      for (QLabel* label : labels) {
        ExpectFormulaTip(label->toolTip(), label->objectName().toStdString());
        tips.insert(label->toolTip());
      }
      // No label borrows another's formula.
      EXPECT_EQ(static_cast<std::size_t>(tips.size()), labels.size());
    }
  }
}

// Each row has its own tip, on every cell, and keeps it when the page fills the table: below the
// number's every digit in a cell that shows one.
TEST(FormulaTips, EveryTheoryRowTellsItsFormulaInEveryCell) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.Name);
    const ScopedLocale scoped(PointLocale());
    const std::unique_ptr<ExerciseWindow> form = c.Make();
    const QTableWidget& table = *form->TabSheet3->TheoryTable;
    for (const bool filled : {false, true}) {
      SCOPED_TRACE(filled ? "filled" : "new");
      if (filled) form->PageControl1->setCurrentWidget(form->TabSheet3);
      if (filled) {
        ASSERT_NE(table.item(0, 1)->text(), "-");
      }
      QSet<QString> tips;
      for (int row = 0; row < table.rowCount(); ++row) {
        const QString tip = table.item(row, 0)->toolTip();
        ExpectFormulaTip(tip, table.item(row, 0)->text().toStdString());
        for (int column = 1; column < table.columnCount(); ++column) {
          const QTableWidgetItem& cell = *table.item(row, column);
          const QVariant number = cell.data(Qt::UserRole);
          EXPECT_EQ(cell.toolTip(),
                    number.isValid() ? FloatToStr(number.toDouble()) + '\n' + tip : tip)
              << row << ", " << column;
        }
        tips.insert(tip);
      }
      EXPECT_EQ(tips.size(), table.rowCount());
    }
  }
}

}  // namespace
}  // namespace trelvane::testing
