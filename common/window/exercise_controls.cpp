// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/exercise_controls.h"

#include "common/core/text_to_number.h"
#include "common/ui/locale_number.h"
#include "common/ui/spin_edit.h"
#include "common/ui/track_bar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

namespace trelvane {

namespace {

// Far beyond any value the pages use, and well inside a double's whole numbers.
constexpr double kLargestTypedNumber = 1e9;

// Puts the edit's accessible name before the message, so the user can tell which edit is refused.
// Both places are filled in one pass, so a "%1" within the name or the message stays as it is.
QString EditProblem(const QLineEdit& edit, const QString& message) {
  return QStringLiteral("\"%1\": %2").arg(edit.accessibleName(), message);
}

}  // namespace

// std::to_chars without a precision picks the shortest digits that read back to the same double,
// always with a point: 0.1 gives "0.1", which becomes "0,1" in a locale with a decimal comma.
// Large round values may come in exponent form, 1e9 as "1e+09". No group separators are added.
QString ShortestNumberText(double value) {
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // std::to_chars writes no terminating null, so the length has to come from the end pointer.
  QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
  if (ec != std::errc()) return FloatToStr(value);
  return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The scale is the number of bar positions per unit: with 100, position 25 reads as 0.25 and one
// step is 0.01. The range is taken once, here, so the bar needs its final limits before this call.
// The functions keep a reference, so the bar must outlive the returned control.
ExerciseControl BarControl(std::string name, TrackBar& bar, double scale) {
  return {.Rule = {.Name = std::move(name),
                   .Kind = SettingKind::Number,
                   .Minimum = bar.minimum() / scale,
                   .Maximum = bar.maximum() / scale,
                   .Step = 1 / scale},
          .Read =
              [&bar, scale] {
                return ControlReading{bar.Position() / scale, {}};
              },
          .Apply =
              [&bar, scale](const SettingValue& value) {
                // Rounding matters because the product can fall just below the whole position:
                // 0.29 * 100 is 28.999999999999996 in a double, which a plain cast would turn into
                // 28.
                bar.SetPosition(static_cast<int>(std::lround(std::get<double>(value) * scale)));
              },
          .Widget = &bar};
}

// Whole numbers travel as doubles too, which hold every 32-bit int exactly, so the cast back in
// Apply loses nothing as long as the value is whole.
ExerciseControl SpinControl(std::string name, SpinEdit& spin) {
  return {.Rule = {.Name = std::move(name),
                   .Kind = SettingKind::Integer,
                   .Minimum = static_cast<double>(spin.minimum()),
                   .Maximum = static_cast<double>(spin.maximum())},
          .Read =
              [&spin] {
                return ControlReading{static_cast<double>(spin.Value()), {}};
              },
          .Apply =
              [&spin](const SettingValue& value) {
                spin.SetValue(static_cast<int>(std::get<double>(value)));
              },
          .Widget = &spin};
}

ExerciseControl NumberEditControl(std::string name, QLineEdit& edit) {
  return {.Rule = {.Name = std::move(name),
                   .Kind = SettingKind::Number,
                   .Minimum = -kLargestTypedNumber,
                   .Maximum = kLargestTypedNumber},
          .Read =
              [&edit] {
                const std::optional<double> value = StrToFloat(edit.text());
                // Text that converts but lies outside the rule's range gets the same message as
                // text that is no number: 2e9 is refused, 1e9 itself is accepted.
                if (!value || std::abs(*value) > kLargestTypedNumber) {
                  return ControlReading{{}, EditProblem(edit, InvalidFloatMessage(edit.text()))};
                }
                return ControlReading{*value, {}};
              },
          .Apply =
              [&edit](const SettingValue& value) {
                edit.setText(ShortestNumberText(std::get<double>(value)));
              },
          .Widget = &edit};
}

namespace {

// An exclusive radio button is unchecked only by checking another of its group (or, outside a
// group, of its sibling radio buttons): the first other one.
void CheckAnotherRadio(QAbstractButton& button) {
  // A button outside any exclusive set, such as an ordinary check box, can be unchecked directly
  // and needs no other one checked.
  if (!button.autoExclusive() && (button.group() == nullptr || !button.group()->exclusive())) {
    return;
  }
  QList<QAbstractButton*> others;
  if (button.group() != nullptr) {
    others = button.group()->buttons();
  } else if (button.parentWidget() != nullptr) {
    for (QAbstractButton* sibling :
         button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
      // Only ungrouped auto-exclusive buttons of the same parent exclude one another, so grouped
      // siblings and check boxes are passed over.
      if (sibling->autoExclusive() && sibling->group() == nullptr) others.push_back(sibling);
    }
  }
  for (QAbstractButton* other : others) {
    if (other != &button) {
      // Checking this one makes Qt uncheck the original button. One is enough, as checking a
      // further one would only move the choice again.
      other->setChecked(true);
      return;
    }
  }
}

}  // namespace

ExerciseControl CheckControl(std::string name, QAbstractButton& button) {
  return {.Rule = {.Name = std::move(name), .Kind = SettingKind::Bool},
          .Read =
              [&button] {
                return ControlReading{button.isChecked(), {}};
              },
          .Apply =
              [&button](const SettingValue& value) {
                const bool checked = std::get<bool>(value);
                // Qt ignores setChecked(false) on the checked button of an exclusive set, so
                // another has to be checked first. The isChecked test protects a choice already
                // made: with C checked among A, B and C, applying false to B must leave C alone
                // instead of checking A.
                if (!checked && button.isChecked()) CheckAnotherRadio(button);
                button.setChecked(checked);
              },
          .Widget = &button};
}

ExerciseControl SeedEditControl(std::string name, QLineEdit& edit) {
  return {.Rule = {.Name = std::move(name), .Kind = SettingKind::Seed},
          .Read =
              [&edit] {
                const QString text = edit.text();
                // A blank box is no error: the reading has neither value nor problem. Spaces are
                // trimmed for this test only; ParseSeed gets the text as typed.
                if (text.trimmed().isEmpty()) return ControlReading{};
                const std::optional<std::uint64_t> seed = ParseSeed(text.toStdString());
                if (!seed) return ControlReading{{}, EditProblem(edit, InvalidSeedMessage(text))};
                return ControlReading{*seed, {}};
              },
          .Apply =
              [&edit](const SettingValue& value) {
                // The seed stays an unsigned 64-bit integer throughout, since a double would lose
                // digits above 2^53. QString::number writes plain digits without the locale's
                // separators.
                edit.setText(QString::number(std::get<std::uint64_t>(value)));
              },
          .Widget = &edit};
}

}  // namespace trelvane
