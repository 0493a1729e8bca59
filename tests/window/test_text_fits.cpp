// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every label's text fits where the window puts it, in the window font, on every page of both
// windows under both locales (and, run again by ctest, at twice the size), with the longest texts
// the handlers write: the text fits the label's rectangle, stays inside the label's parent and runs
// under no other control.
#include "curves_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// Where a label's text is drawn, in its parent's coordinates.
QRect TextRect(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QSize text(metrics.horizontalAdvance(label.text()), metrics.height());
  return QStyle::alignedRect(label.layoutDirection(), label.alignment(), text, label.contentsRect())
      .translated(label.pos());
}

// The part of a parent that its children may use: inside a group box's frame and below its title.
QRect UsableRect(const QWidget& parent) {
  if (qobject_cast<const QGroupBox*>(&parent) == nullptr) return parent.rect();
  const QMargins frame = parent.contentsMargins();
  return parent.rect().adjusted(frame.left(), frame.top(), -frame.right(), 0);
}

// The failures of every label visible on the window's current page, one line each.
QStringList MisfitLabels(const QWidget& window) {
  QStringList misfits;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QString name = label->objectName() + " \"" + label->text() + "\"";
    const QFontMetrics metrics(label->font());
    const int advance = metrics.horizontalAdvance(label->text());
    const int room = label->contentsRect().width();
    if (advance > room) {
      misfits.append(QStringLiteral("%1 is %2 px wide in %3 px").arg(name).arg(advance).arg(room));
    }
    const QRect text = TextRect(*label);
    const QWidget& parent = *label->parentWidget();
    const QRect usable = UsableRect(parent);
    if (text.top() < usable.top()) {
      misfits.append(QStringLiteral("%1 starts at y %2, above %3 of %4")
                         .arg(name)
                         .arg(text.top())
                         .arg(usable.top())
                         .arg(parent.objectName()));
    }
    if (text.right() > usable.right() || text.left() < usable.left()) {
      misfits.append(QStringLiteral("%1 ends at x %2, past %3 of %4")
                         .arg(name)
                         .arg(text.right() + 1)
                         .arg(usable.right() + 1)
                         .arg(parent.objectName()));
    }
    for (const QWidget* sibling : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling == label || !sibling->isVisible()) continue;
      const QRect under = text.intersected(sibling->geometry());
      if (!under.isEmpty()) {
        misfits.append(QStringLiteral("%1 runs %2 px under %3")
                           .arg(name)
                           .arg(under.width())
                           .arg(sibling->objectName()));
      }
    }
  }
  return misfits;
}

// The scale factor this run was started with: the one QT_SCALE_FACTOR names, else 1.
double ScaleFactorOfThisRun() {
  bool isNumber = false;
  const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&isNumber);
  return isNumber ? factor : 1.0;
}

template <class Form>
class TextFits : public ::testing::Test {
 protected:
  // Checks the current page after `step`, naming the step in the failures.
  void CheckAfter(Form& form, const char* step, const std::function<void()>& action) {
    action();
    const QStringList misfits = MisfitLabels(form);
    EXPECT_TRUE(misfits.isEmpty()) << step << ":\n  " << misfits.join("\n  ").toStdString();
  }
};

using Forms = ::testing::Types<TForm1, TForm2>;
TYPED_TEST_SUITE(TextFits, Forms);

TYPED_TEST(TextFits, EveryLabelFitsItsPlaceOnEveryPage) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    const ScopedSeed seed;
    MessageRecorder messages;
    TypeParam form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The captions' places need the narrow metrics of these faces (scripts/install-deps.sh
    // installs Liberation Sans).
    const QFontInfo face(form.font());
    EXPECT_EQ(face.pixelSize(), 11);
    // At a display size above 100 % the window draws at that factor, its sizes unchanged.
    EXPECT_DOUBLE_EQ(form.devicePixelRatio(), ScaleFactorOfThisRun());
    EXPECT_TRUE(face.family() == "MS Sans Serif" || face.family() == "Liberation Sans")
        << face.family().toStdString();

    // The System page: design captions, then every bar at the end that writes its longest text,
    // then the sweep's minimum.
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    this->CheckAfter(form, "opened", [] {});
    for (const int position : {37, 1, 33, 99}) {
      this->CheckAfter(form, "prior bar", [&] { form.TrackBarPith->SetPosition(position); });
    }
    this->CheckAfter(form, "Calculate F(G1)", [&] { form.PeBtn->click(); });
    this->CheckAfter(form, "longest values", [&] {
      form.TrackBarMean->SetPosition(2999);
      form.TrackBarStd->SetPosition(1499);
      form.TrackBarG1->SetPosition(form.TrackBarG1->minimum() + 1);
    });
    this->CheckAfter(form, "Calculate F(G1) again", [&] { form.PeBtn->click(); });
    this->CheckAfter(form, "highest threshold", [&] { form.TrackBarG1->SetPosition(299); });

    // The Simulation page: design captions, a drawing, runs whose shares need 15 digits, the
    // largest train and the widest zoom.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    this->CheckAfter(form, "Simulation page", [] {});
    this->CheckAfter(form, "Draw Signals", [&] { form.CreateSignalsBtn->click(); });
    this->CheckAfter(form, "Simulate", [&] { form.SimulationBtn->click(); });
    this->CheckAfter(form, "599 pulses", [&] {
      form.SpinEditSamples->SetValue(2995);
      form.CreateSignalsBtn->click();
      form.SimulationBtn->click();
    });
    this->CheckAfter(form, "1000000 pulses", [&] {
      form.SpinEditSamples->SetValue(5000000);
      form.SimulationBtn->click();
    });
    this->CheckAfter(form, "widest zoom", [&] { form.TrackBar1->SetPosition(10000); });
    if constexpr (requires { form.TrackBarPithS; }) {
      for (const int position : {37, 1, 33, 99}) {
        this->CheckAfter(form, "prior bar of the run",
                         [&] { form.TrackBarPithS->SetPosition(position); });
      }
    }

    // The Theory page after those runs: the run set against theory, the seed and the table.
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    this->CheckAfter(form, "Theory page", [] {});
    this->CheckAfter(form, "seeded run", [&] {
      form.TabSheet3->EditSeed->setText(QStringLiteral("18446744073709551615"));
      form.TabSheet3->CheckBoxUseSeed->setChecked(true);
      form.SimulationBtn->click();
    });

    // The Curves page: design captions, then the longest states a run writes: the largest seed,
    // 201 points with early stops and points without errors, and a cancelled run.
    form.SpinEditSamples->SetValue(10000);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    this->CheckAfter(form, "Curves page", [] {});
    CurvesPage& curves = *form.TabSheet4;
    UseSeed(form, 18446744073709551615ULL);
    SetCurve(form, Localised("-5", locale), Localised("35", locale), Localised("0.2", locale),
             2 * 65536);
    curves.CheckBoxErrorStop->setChecked(true);
    curves.SpinEditErrorStop->SetValue(1);
    this->CheckAfter(form, "Curves run", [&] {
      curves.RunCurveBtn->click();
      ASSERT_TRUE(WaitForCurveRun(form));
    });
    EXPECT_TRUE(curves.LabelCurveStatus->text().contains("without errors"));
    EXPECT_TRUE(curves.LabelCurveStatus->text().contains("stopped early"));
    this->CheckAfter(form, "Curves run cancelled", [&] {
      curves.RunCurveBtn->click();
      curves.CancelCurveBtn->click();
    });
    EXPECT_TRUE(messages.Messages().isEmpty());
  }
}

}  // namespace
}  // namespace trelvane::testing
