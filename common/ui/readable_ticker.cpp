// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/readable_ticker.h"

#include <QFontMetrics>

#include <cmath>

namespace trelvane {

double ReadableTicker::getTickStep(const QCPRange& range) {
  constexpr int kMostTicks = 5;
  const double height = axis_->axisRect()->height();
  setTickCount(kMostTicks);
  // Not laid out yet: the library's choice, until the next layout knows the height.
  if (height <= 0 || range.size() <= 0) return QCPAxisTicker::getTickStep(range);
  const double labelHeight = QFontMetrics(axis_->tickLabelFont()).height();
  double step = 0;
  for (int count = kMostTicks; count >= 1; --count) {
    setTickCount(count);
    step = QCPAxisTicker::getTickStep(range);
    if (step / range.size() * height >= labelHeight) break;
  }
  return step;
}

QString PowerOfTenTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                                       int precision) {
  constexpr char16_t kSuperscriptDigits[] =
      u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
  constexpr char16_t kSuperscriptMinus = u'\u207B';
  if (!(tick > 0)) return QCPAxisTickerLog::getTickLabel(tick, locale, formatChar, precision);
  const long exponent = std::lround(std::log10(tick));
  // The ticks are computed powers: a relative error of a few ulps still names the decade.
  if (std::abs(tick / std::pow(10.0, static_cast<double>(exponent)) - 1) > 1e-9) {
    return QCPAxisTickerLog::getTickLabel(tick, locale, formatChar, precision);
  }
  QString superscript;
  for (const QChar digit : QString::number(std::labs(exponent))) {
    superscript.append(QChar(kSuperscriptDigits[digit.digitValue()]));
  }
  return QStringLiteral("10") + (exponent < 0 ? QString(QChar(kSuperscriptMinus)) : QString()) +
         superscript;
}

}  // namespace trelvane
