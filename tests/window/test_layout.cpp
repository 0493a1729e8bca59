// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' layout as a user meets it: every control lies wholly inside the widget that holds
// it, and no two controls side by side cover each other, on every page of both windows and on
// the launcher.
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/launcher_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

std::string Name(const QWidget* widget) {
  const QString name = widget->objectName();
  return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name)
      .toStdString();
}

// The controls directly inside `parent` that a user sees (hidden ones, such as the gauge between
// runs, and the plot widgets inside a chart do not count).
std::vector<QWidget*> VisibleChildren(QWidget* parent) {
  std::vector<QWidget*> children;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isHidden() && !child->objectName().isEmpty()) children.push_back(child);
  }
  return children;
}

// Whether `a` and `b`, siblings, cover each other. A control may stand on the empty part of a
// group box beside it (the sweep's buttons stand on the "Pe Error" group), as long as it covers
// none of the group's own controls.
bool Overlap(QWidget* a, QWidget* b) {
  if (!a->geometry().intersects(b->geometry())) return false;
  for (auto [group, control] : {std::pair{a, b}, std::pair{b, a}}) {
    if (qobject_cast<QGroupBox*>(group) == nullptr) continue;
    if (!group->geometry().contains(control->geometry())) continue;
    const QRect inGroup = control->geometry().translated(-group->pos());
    for (QWidget* inner : VisibleChildren(group)) {
      if (inner->geometry().intersects(inGroup)) return true;
    }
    return false;
  }
  return true;
}

// Walks every named control below `parent`: each inside its parent's rectangle, no two siblings
// overlapping.
void CheckLayout(QWidget* parent) {
  const std::vector<QWidget*> children = VisibleChildren(parent);
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_TRUE(parent->rect().contains(children[i]->geometry()))
        << Name(children[i]) << " sticks out of " << Name(parent);
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      EXPECT_FALSE(Overlap(children[i], children[j]))
          << Name(children[i]) << " overlaps " << Name(children[j]);
    }
    CheckLayout(children[i]);
  }
}

TEST(Layout, EveryControlLiesInsideItsParentAndBesideItsSiblings) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    const ScopedLocale scopedLocale(locale);
    std::vector<std::unique_ptr<ExerciseWindow>> windows;
    windows.push_back(std::make_unique<TForm1>());
    windows.push_back(std::make_unique<TForm2>());
    for (const auto& window : windows) {
      SCOPED_TRACE(Name(window.get()) + " " + locale.name().toStdString());
      // Each page in turn, as a user opens it.
      for (int page = 0; page < window->PageControl1->count(); ++page) {
        window->PageControl1->setCurrentIndex(page);
        window->show();
        CheckLayout(window->PageControl1->widget(page));
      }
      // The page control beside the "Close" button, both inside the window.
      EXPECT_TRUE(window->rect().contains(window->PageControl1->geometry()));
      EXPECT_TRUE(window->rect().contains(window->CloseBtn->geometry()));
    }
  }
  TMainForm launcher;
  launcher.show();
  CheckLayout(&launcher);
}

}  // namespace
}  // namespace trelvane::testing
