// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project_two/core/neyman_pearson.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <optional>

namespace trelvane {

// The Neyman-Pearson view beside the ROC: the receiver set for a chosen false-alarm rate instead
// of the fewest errors. The user types the rate; the window computes the point (NeymanPearsonAt)
// and hands it back for its four labels. The panel itself computes nothing.
class NeymanPearsonPanel : public QGroupBox {
  Q_OBJECT

 public:
  NeymanPearsonPanel(QWidget* parent, QRect place);

  // The rate as typed in the default locale. A text that is not a number gets the conversion
  // message, a number outside (0, 1) a message saying so; both give nothing. With `tell` false
  // nothing is said.
  std::optional<double> ReadRate(bool tell) const;

  // Writes the labels of `point` in the readable format (four significant digits), each with
  // every digit in its tooltip's first line and its "Copy"; without a point, the captions alone.
  void ShowPoint(const std::optional<NeymanPearsonPoint>& point);

  QLineEdit* EditFalseAlarmRate = nullptr;  // "False alarm rate :"
  QLabel* LabelNpThreshold = nullptr;       // "Threshold for this rate = "
  QLabel* LabelNpDetection = nullptr;       // "Detection probability = "
  QLabel* LabelNpSensitivity = nullptr;     // "d' = "
  QLabel* LabelNpRocArea = nullptr;         // "Area under the ROC = "

 signals:
  // The rate's edit was left or Enter pressed in it.
  void RateEntered();
};

// "'<text>' is not a valid false alarm rate: a number between 0 and 1, both excluded".
QString InvalidRateMessage(const QString& text);

}  // namespace trelvane
