#include "common/ui/user_options.h"

#include <QSettings>
#include <QString>

#include <algorithm>

namespace trelvane {

namespace {

// The user's own store, whatever the application's names are.
const QString kColourBlindSafeKey = QStringLiteral("Options/ColourBlindSafe");
const QString kDisplaySizeKey = QStringLiteral("Options/DisplaySizePercent");

}  // namespace

QSettings UserStore() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trelvane"),
                   QStringLiteral("Trelvane"));
}

UserOptions LoadUserOptions() {
  // QSettings reads a broken file as far as it can and never throws; what it cannot give is
  // left at its default here.
  const QSettings store = UserStore();
  UserOptions options;
  const QString colourBlindSafe = store.value(kColourBlindSafeKey).toString();
  if (colourBlindSafe == QStringLiteral("true")) options.ColourBlindSafe = true;
  bool isNumber = false;
  const int size = store.value(kDisplaySizeKey).toInt(&isNumber);
  if (isNumber && std::ranges::find(kDisplaySizes, size) != kDisplaySizes.end()) {
    options.DisplaySizePercent = size;
  }
  return options;
}

bool SaveUserOptions(const UserOptions& options) {
  QSettings store = UserStore();
  store.setValue(kColourBlindSafeKey, options.ColourBlindSafe);
  store.setValue(kDisplaySizeKey, options.DisplaySizePercent);
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace trelvane
