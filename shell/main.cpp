// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/start_up.h"

int main(int argc, char** argv) { return RunTrelvane(argc, argv); }
