// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the launcher opens. By default at the screen's top-left corner; a user who asks for it
// gets the place where the launcher was last, kept in the user's settings store.
namespace trelvane {

// The kept place of the launcher's top-left corner; none when nothing is kept or what the store
// holds is not a pair of whole numbers.
std::optional<QPoint> LoadLauncherPosition();

// Keeps `position` for the next start; false if the store could not be written.
bool SaveLauncherPosition(const QPoint& position);

// The top-left corner the launcher opens at: `kept` when there is one and a launcher of `size`
// there lies wholly within `screens` (their available areas), else (0, 0), so that a screen
// unplugged or made smaller since never leaves the launcher out of reach.
QPoint LauncherStartPosition(const std::optional<QPoint>& kept, const QSize& size,
                             const QList<QRect>& screens);

}  // namespace trelvane
