// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSettings>

#include <array>

// The options a user sets once for the whole program, kept between runs in the user's settings
// store. Every option's default is what a new installation shows.
namespace trelvane {

// The display sizes offered, in percent of the normal size.
inline constexpr std::array<int, 4> kDisplaySizes{100, 125, 150, 200};

struct UserOptions {
  bool ColourBlindSafe = false;  // charts in colours that stay apart for colour-blind eyes
  int DisplaySizePercent = 100;  // one of kDisplaySizes
  // The launcher opens where it was last, rather than at the screen's top-left corner.
  bool RememberLauncherPosition = false;
};

// The user's own settings store, whatever the application's names are: every setting the program
// keeps between runs is kept here.
QSettings OpenUserStore();

// The options kept in the store; a missing, unreadable or odd entry reads as its default.
UserOptions LoadUserOptions();

// Keeps `options` in the store; false if the store could not be written.
bool SaveUserOptions(const UserOptions& options);

}  // namespace trelvane
