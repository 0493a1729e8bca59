// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace trelvane {

QFont WindowFont() {
  QFont font;
  // The captions are placed for the narrow metrics of "MS Sans Serif". Where it is missing,
  // Liberation Sans has Arial's metrics, which match them closely; a common sans-serif face,
  // wider, comes last.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  // A size in pixels does not follow the screen's DPI as one in points would, so the text keeps to
  // the pixel positions given to the labels.
  font.setPixelSize(11);
  return font;
}

void SetBackground(QWidget* widget, QColor background, QColor text) {
  // Starting from the widget's own palette leaves its other colour roles as they were.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  // A plain child widget does not paint its Window colour by itself; without this the background
  // would not show.
  widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(x, y);
  // No layout sizes the label, so it must take its size from its text here.
  label->adjustSize();
  return label;
}

QLabel* MakeValueLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  // The size holds until SetCaption is called on the label, which refits it to the new text.
  label->setGeometry(place);
  SetBackground(label, kClWhite, kClBlack);
  return label;
}

void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QString FormulaTip(const QString& formula, const QString& meaning) {
  return formula + QLatin1Char('\n') + meaning;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
  // The parent owns the button and deletes it with itself.
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setGeometry(place);
  return group;
}

TrackBar* MakeValueBar(QWidget* parent, const char* name, const QString& accessibleName,
                       QRect place, int minimum, int maximum, int position) {
  auto* bar = new TrackBar(parent, minimum, maximum, position);
  bar->setObjectName(QString::fromLatin1(name));
  // TrackBar::ValueDescription falls back on this name until ShowValueAs gives another.
  bar->setAccessibleName(accessibleName);
  bar->setGeometry(place);
  bar->setTickPosition(QSlider::TicksAbove);
  bar->setTickInterval(1);
  // QSlider's default page step is 10; with 1, Page Up or Page Down moves a single position.
  bar->setPageStep(1);
  return bar;
}

}  // namespace trelvane
