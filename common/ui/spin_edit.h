// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSpinBox>

#include <optional>

namespace trelvane {

// An integer entry with a minimum, a maximum and a step. It keeps whatever integer is typed,
// also one outside the range, and brings it to the nearer bound when it loses the focus (before
// a button's click is handled), when the program sets it and when a handler reads it. Texts are
// plain digits with an optional sign in every locale: no group separators, so the entry never
// shows a number other than the one a run reads.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  SpinEdit(QWidget* parent, int minimum, int maximum, int step, int value);

  // The integer typed, brought to the nearer bound when outside the range, or the minimum when
  // the text is not an integer; the entry then shows the value read, exactly as after losing
  // the focus.
  int Value();
  void SetValue(int value) { setValue(value); }

  // For a count whose minimum is no safe stand-in for a text that is not an integer (one that
  // sets how long a run takes): any text is kept while typing, and losing the focus with an empty,
  // partial or malformed text brings back the value the entry held before the editing.
  void KeepValueOnBadText();
  // The integer typed, brought into the range and shown as read (as Value); nothing when the text
  // is not an integer, which then stays as typed.
  std::optional<int> TypedValue();

  // Acceptable: an integer in the range. Intermediate: an integer outside it, or an empty text
  // or a lone sign, kept while typing (after KeepValueOnBadText, any text). Invalid (the keystroke
  // is dropped): anything else.
  QValidator::State validate(QString& input, int& pos) const override;
  // The text that losing the focus leaves: an integer outside the range becomes the nearer
  // bound, a text that is not an integer the minimum (after KeepValueOnBadText, the value held
  // before the editing).
  void fixup(QString& input) const override;

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;

 private:
  bool keepValueOnBadText_ = false;
};

}  // namespace trelvane
