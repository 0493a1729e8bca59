#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the pictures of the user's guide (docs/guide.md) of every page into docs/screenshots/,
# offscreen, from the Release build (built here if needed).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build --target make_screenshots
QT_QPA_PLATFORM=offscreen ./build/tools/screenshots/make_screenshots docs/screenshots
