// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/user_options.h"

#include <QString>

#include <algorithm>

namespace trelvane {

namespace {

const QString kColourBlindSafeKey = QStringLiteral("Options/ColourBlindSafe");
const QString kDisplaySizeKey = QStringLiteral("Options/DisplaySizePercent");
const QString kRememberLauncherPositionKey = QStringLiteral("Options/RememberLauncherPosition");

// Only the text "true" is true: anything else a broken store holds reads as off.
bool StoredFlag(const QSettings& store, const QString& key) {
  return store.value(key).toString() == QStringLiteral("true");
}

}  // namespace

QSettings OpenUserStore() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trelvane"),
                   QStringLiteral("Trelvane"));
}

UserOptions LoadUserOptions() {
  // QSettings reads a broken file as far as it can and never throws; what it cannot give is
  // left at its default here.
  const QSettings store = OpenUserStore();
  UserOptions options;
  options.ColourBlindSafe = StoredFlag(store, kColourBlindSafeKey);
  options.RememberLauncherPosition = StoredFlag(store, kRememberLauncherPositionKey);
  bool isNumber = false;
  const int size = store.value(kDisplaySizeKey).toInt(&isNumber);
  if (isNumber && std::ranges::find(kDisplaySizes, size) != kDisplaySizes.end()) {
    options.DisplaySizePercent = size;
  }
  return options;
}

bool SaveUserOptions(const UserOptions& options) {
  QSettings store = OpenUserStore();
  store.setValue(kColourBlindSafeKey, options.ColourBlindSafe);
  store.setValue(kDisplaySizeKey, options.DisplaySizePercent);
  store.setValue(kRememberLauncherPositionKey, options.RememberLauncherPosition);
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace trelvane
