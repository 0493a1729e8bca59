// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's start-up: the application object at the display size the user keeps
// (display_size.h; one that already exists, as in a test, is used as it stands), the title
// "Trelvane" that every message box carries, the launcher as the main window, and the message
// loop until the launcher closes. Returns the loop's exit code,
// after the launcher and every exercise window still open have been freed. The command line
// (command_line.h) is read first: --help, --version and a wrong option answer without a window;
// each exercise file named opens in a window of its own beside the launcher.
int RunTrelvane(int argc, char** argv);
