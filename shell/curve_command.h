// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/command_line.h"

#include <cstdio>

namespace trelvane {

// Runs `trelvane --curve`: opens the exercise file's window unseen, applies the command's options
// over the file's settings (each checked by the rule of the control it sets), runs the Curves
// page's curve as its "Run" does and writes the chart's data as its "Save data as CSV..." does.
// Progress and messages go to `messages`. Returns the exit status: 0 when the file was written,
// 1 with a message for a file that cannot be read, an option or setting refused, a run with
// nothing to simulate or a failed write (which leaves no file behind). Needs the application
// object; runs its event loop until the curve is done.
int RunCurveCommand(const CurveCommand& command, std::FILE* messages);

}  // namespace trelvane
