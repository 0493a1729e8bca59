#include "common/ui/locale_number.h"

#include "common/core/number_format.h"
#include "common/core/text_to_number.h"

#include <QLocale>

namespace trelvane {

namespace {
std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }
}  // namespace

QString FloatToStr(double value) {
  return QString::fromStdString(FormatGeneral(value, DecimalSeparator()));
}

std::optional<double> StrToFloat(const QString& text) {
  return ParseDecimal(text.toStdString(), DecimalSeparator());
}

QString InvalidFloatMessage(const QString& text) {
  // A whole long text would make a box taller than the screen, its OK button out of reach.
  QString quoted = text;
  if (text.size() > kMaxQuotedLength) {
    qsizetype cut = kMaxQuotedLength;
    if (text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
    quoted = text.left(cut) + QChar(0x2026);
  }
  return QStringLiteral("'%1' is not a valid floating point value").arg(quoted);
}

}  // namespace trelvane
