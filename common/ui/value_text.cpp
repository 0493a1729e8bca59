// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/value_text.h"

#include "common/ui/widgets.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace trelvane {

namespace {

// Where a value label keeps its own tip and the full text of its value.
constexpr const char* kOwnTipProperty = "trelvaneOwnTip";
constexpr const char* kFullTextProperty = "trelvaneFullText";

// The label's tip before its first value, kept on the first call with its "Copy" action.
QString OwnTip(QLabel& label) {
  const QVariant kept = label.property(kOwnTipProperty);
  if (kept.isValid()) return kept.toString();
  QString tip = label.toolTip();
  label.setProperty(kOwnTipProperty, tip);
  auto* copy = new QAction(QString::fromLatin1(kCopyValueText), &label);
  copy->setObjectName(QStringLiteral("CopyValueAction"));
  QObject::connect(copy, &QAction::triggered, &label,
                   [&label] { QGuiApplication::clipboard()->setText(ValueCopyText(label)); });
  label.addAction(copy);
  label.setContextMenuPolicy(Qt::ActionsContextMenu);
  return tip;
}

}  // namespace

QString ValueTip(const QString& full, const QString& tip) {
  if (full.isEmpty()) return tip;
  if (tip.isEmpty()) return full;
  return full + QLatin1Char('\n') + tip;
}

void ShowValueText(QLabel& label, const QString& shown, const QString& full) {
  const QString tip = OwnTip(label);
  label.setProperty(kFullTextProperty, full);
  label.setToolTip(ValueTip(full, tip));
  SetCaption(&label, shown);
}

QString ValueCopyText(const QLabel& label) {
  const QString full = label.property(kFullTextProperty).toString();
  return full.isEmpty() ? label.text() : full;
}

}  // namespace trelvane
