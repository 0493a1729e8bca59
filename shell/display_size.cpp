// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/display_size.h"

#include "common/ui/user_options.h"

namespace {

constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";

}  // namespace

std::optional<QByteArray> ScaleFactorFor(int percent, const QByteArray& environmentFactor) {
  if (!environmentFactor.isEmpty() || percent == 100) return std::nullopt;
  // Qt reads the factor as a C-locale number: "1.25", "2".
  return QByteArray::number(percent / 100.0, 'g', 6);
}

void ApplyKeptDisplaySize() {
  const std::optional<QByteArray> factor =
      ScaleFactorFor(trelvane::LoadUserOptions().DisplaySizePercent, qgetenv(kScaleFactorVariable));
  if (factor) qputenv(kScaleFactorVariable, *factor);
}
