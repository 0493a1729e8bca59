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
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

}  // namespace trelvane
