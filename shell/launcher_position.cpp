// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/launcher_position.h"

#include "common/ui/user_options.h"

#include <QRegion>
#include <QSettings>
#include <QString>

namespace trelvane {

namespace {

const QString kLauncherXKey = QStringLiteral("Launcher/X");
const QString kLauncherYKey = QStringLiteral("Launcher/Y");

}  // namespace

std::optional<QPoint> LoadLauncherPosition() {
  const QSettings store = OpenUserStore();
  bool isNumberX = false;
  bool isNumberY = false;
  const int x = store.value(kLauncherXKey).toInt(&isNumberX);
  const int y = store.value(kLauncherYKey).toInt(&isNumberY);
  if (!isNumberX || !isNumberY) return std::nullopt;
  return QPoint(x, y);
}

bool SaveLauncherPosition(const QPoint& position) {
  QSettings store = OpenUserStore();
  store.setValue(kLauncherXKey, position.x());
  store.setValue(kLauncherYKey, position.y());
  store.sync();
  return store.status() == QSettings::NoError;
}

QPoint LauncherStartPosition(const std::optional<QPoint>& kept, const QSize& size,
                             const QList<QRect>& screens) {
  if (!kept) return {0, 0};
  // Across two screens side by side is on screen too: what counts is that no part is off them.
  QRegion available;
  for (const QRect& screen : screens) available += screen;
  const bool onScreens = QRegion(QRect(*kept, size)).subtracted(available).isEmpty();
  return onScreens ? *kept : QPoint(0, 0);
}

}  // namespace trelvane
