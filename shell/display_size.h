// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <optional>

// The display size the user chose on the launcher's menu (user_options.h) applies through Qt's
// scaling of every window, font, chart and line: the scale factor Qt reads from the environment
// variable QT_SCALE_FACTOR when the application object is created. Qt cannot change it for a
// running application, so a new choice applies at the next start.

// The value QT_SCALE_FACTOR is to take for a display size of `percent` % ("1.5" for 150), given
// the value the user's environment gives it (empty when unset): nothing at 100 %, and nothing
// when the environment already sets a factor, which wins over the kept size.
std::optional<QByteArray> ScaleFactorFor(int percent, const QByteArray& environmentFactor);

// Sets QT_SCALE_FACTOR for the display size kept in the user's settings store, as
// ScaleFactorFor says. Only before the application object exists.
void ApplyKeptDisplaySize();
