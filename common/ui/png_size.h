// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

// The size a chart's PNG picture is saved at, for lecture notes and slides: the chart as on the
// screen, twice that, or a printed width at 300 dots per inch. Every size draws the chart laid
// out as on the screen, scaled: text, lines and markers keep their proportions.
namespace trelvane {

// The resolution of a picture of the screen's size, and of one for print.
inline constexpr double kScreenDotsPerInch = 96;
inline constexpr double kPrintDotsPerInch = 300;
inline constexpr double kCentimetresPerInch = 2.54;
// The printed widths "300 dpi at a width of" takes, in centimetres, and its first one: a page's
// text width.
inline constexpr double kLeastPrintWidthCm = 2;
inline constexpr double kMostPrintWidthCm = 60;
inline constexpr double kDefaultPrintWidthCm = 16;

enum class PngScale {
  OnScreen,  // the chart's own size, at 96 dots per inch
  Double,    // twice as many pixels each way, at 192 dots per inch: the same size on paper
  Print,     // WidthCm wide at 300 dots per inch
};

struct PngSizeChoice {
  PngScale Scale = PngScale::OnScreen;
  double WidthCm = kDefaultPrintWidthCm;  // the printed width, for PngScale::Print
  bool operator==(const PngSizeChoice&) const = default;
};

// What a choice makes of a chart laid out at `onScreen` pixels: the picture's pixels, the factor
// the on-screen layout is drawn at, and the resolution the PNG file records (as dots per metre).
// A printed width w cm gives round(w / 2.54 x 300) pixels across, the height in the chart's
// proportion: round(height x factor).
struct PngPicture {
  QSize Pixels;
  double Factor = 1;
  double DotsPerInch = kScreenDotsPerInch;
};
PngPicture PngPictureFor(QSize onScreen, const PngSizeChoice& choice);

// The dialog "PNG size" that "Save image..." shows before it writes a PNG: the three sizes with
// their pixels, the printed width in centimetres or inches. It starts at the choice made last
// (kept in the user's settings store between runs).
class PngSizeDialog : public QDialog {
  Q_OBJECT

 public:
  PngSizeDialog(QWidget* parent, QSize onScreen);

  // The choice as the dialog's controls stand.
  PngSizeChoice Choice() const;

  QRadioButton* RadioOnScreen = nullptr;  // "On-screen size (W x H pixels)"
  QRadioButton* RadioDouble = nullptr;    // "Twice the size (2W x 2H pixels)"
  QRadioButton* RadioPrint = nullptr;     // "300 dpi at a width of"
  QDoubleSpinBox* SpinWidth = nullptr;    // the printed width, in the unit chosen
  QComboBox* ComboUnit = nullptr;         // "cm" or "in"
  QLabel* LabelPrintPixels = nullptr;     // "(W x H pixels)" of the printed width

 private:
  void ShowPrintPixels();
  void ChangeUnit(int index);

  QSize onScreen_;
  int unit_ = 0;  // the unit SpinWidth holds: 0 cm, 1 in
};

// Asks for a PNG's size through PngSizeDialog; nothing when the user cancels. A choice made is
// kept for the next time.
std::optional<PngSizeChoice> AskPngSize(QWidget* parent, QSize onScreen);

// Replaces the dialog by a function answering from the chart's on-screen size; an empty function
// restores the dialog. Tests only.
void SetPngSizeAnswerForTesting(std::function<std::optional<PngSizeChoice>(QSize onScreen)> answer);

}  // namespace trelvane
