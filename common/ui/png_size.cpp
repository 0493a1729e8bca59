// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/png_size.h"

#include "common/ui/locale_number.h"
#include "common/ui/user_options.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace trelvane {

namespace {

// Computes the pixels, scale factor and resolution of a saved chart picture, and asks the user for
// them in a dialog. AskPngSize runs the dialog, which starts from the choice in the settings
// store, and writes the new choice back once it is accepted. Widths are in centimetres everywhere
// except in the spin box, which holds the unit recorded in unit_. The pixel counts in the dialog
// come from PngPictureFor, the function that also sizes a picture from a choice.
const QString kScaleKey = QStringLiteral("Export/PngSize");
const QString kWidthKey = QStringLiteral("Export/PngWidthCm");
const QString kUnitKey = QStringLiteral("Export/PngWidthUnit");
// These are both the values of unit_ and the indexes of ComboUnit's entries, so they must keep the
// order in which the constructor adds "cm" and "in".
constexpr int kCentimetres = 0;
constexpr int kInches = 1;

using Answer = std::function<std::optional<PngSizeChoice>(QSize)>;

Answer& TestingAnswer() {
  static Answer answer;
  return answer;
}

// These names are what the store holds. KeptChoice finds a scale by comparing with them, so after
// renaming one, a choice stored under the old name reads as the default.
QString ScaleName(PngScale scale) {
  switch (scale) {
    case PngScale::OnScreen:
      return QStringLiteral("screen");
    case PngScale::Double:
      return QStringLiteral("double");
    case PngScale::Print:
      return QStringLiteral("print");
  }
  return {};
}

// "1,890 x 602 pixels".
QString PixelsText(QSize pixels) {
  return QStringLiteral("%1 \u00d7 %2 pixels")
      .arg(CountToStr(pixels.width()), CountToStr(pixels.height()));
}

// The choice kept from the last time; a missing or odd entry reads as the default.
PngSizeChoice KeptChoice() {
  const QSettings store = OpenUserStore();
  PngSizeChoice choice;
  const QString scale = store.value(kScaleKey).toString();
  for (const PngScale each : {PngScale::OnScreen, PngScale::Double, PngScale::Print}) {
    if (scale == ScaleName(each)) choice.Scale = each;
  }
  bool isNumber = false;
  const double width = store.value(kWidthKey).toDouble(&isNumber);
  // A stored "nan" converts as a number but fails both comparisons, so the default width stays.
  if (isNumber && width >= kLeastPrintWidthCm && width <= kMostPrintWidthCm) {
    choice.WidthCm = width;
  }
  return choice;
}

void KeepChoice(const PngSizeChoice& choice, int unit) {
  QSettings store = OpenUserStore();
  store.setValue(kScaleKey, ScaleName(choice.Scale));
  // Stored in centimetres whatever the unit; the unit is kept apart, for the dialog to open in.
  store.setValue(kWidthKey, choice.WidthCm);
  store.setValue(kUnitKey, unit == kInches ? QStringLiteral("in") : QStringLiteral("cm"));
}

}  // namespace

PngPicture PngPictureFor(QSize onScreen, const PngSizeChoice& choice) {
  // At least one pixel each way, so that the division by width below is never by zero.
  const int width = std::max(1, onScreen.width());
  const int height = std::max(1, onScreen.height());
  switch (choice.Scale) {
    case PngScale::OnScreen:
      return {QSize(width, height), 1, kScreenDotsPerInch};
    case PngScale::Double:
      return {QSize(2 * width, 2 * height), 2, 2 * kScreenDotsPerInch};
    case PngScale::Print: {
      // A choice can be built without the dialog's spin box, so the limits are applied here too.
      const double widthCm = std::clamp(choice.WidthCm, kLeastPrintWidthCm, kMostPrintWidthCm);
      const int pixels =
          static_cast<int>(std::lround(widthCm / kCentimetresPerInch * kPrintDotsPerInch));
      // Taken from the rounded pixel count, so that layout width times factor gives the picture's
      // width. For 16 cm and a chart of 800 x 400, 1889.76 rounds to 1890 pixels, the factor is
      // 2.3625 and the height 945.
      const double factor = static_cast<double>(pixels) / width;
      return {QSize(pixels, static_cast<int>(std::lround(factor * height))), factor,
              kPrintDotsPerInch};
    }
  }
  return {QSize(width, height), 1, kScreenDotsPerInch};
}

PngSizeDialog::PngSizeDialog(QWidget* parent, QSize onScreen)
    : QDialog(parent), onScreen_(onScreen) {
  setObjectName(QStringLiteral("PngSizeDialog"));
  setWindowTitle(QStringLiteral("PNG size"));
  const PngSizeChoice kept = KeptChoice();

  RadioOnScreen =
      new QRadioButton(QStringLiteral("On-screen size (%1)")
                           .arg(PixelsText(PngPictureFor(onScreen, {PngScale::OnScreen}).Pixels)),
                       this);
  RadioOnScreen->setObjectName(QStringLiteral("RadioOnScreen"));
  RadioDouble =
      new QRadioButton(QStringLiteral("Twice the size (%1)")
                           .arg(PixelsText(PngPictureFor(onScreen, {PngScale::Double}).Pixels)),
                       this);
  RadioDouble->setObjectName(QStringLiteral("RadioDouble"));
  RadioPrint = new QRadioButton(QStringLiteral("300 dpi at a width of"), this);
  RadioPrint->setObjectName(QStringLiteral("RadioPrint"));
  SpinWidth = new QDoubleSpinBox(this);
  SpinWidth->setObjectName(QStringLiteral("SpinWidth"));
  SpinWidth->setAccessibleName(QStringLiteral("Printed width"));
  ComboUnit = new QComboBox(this);
  ComboUnit->setObjectName(QStringLiteral("ComboUnit"));
  ComboUnit->setAccessibleName(QStringLiteral("Unit of the printed width"));
  ComboUnit->addItems({QStringLiteral("cm"), QStringLiteral("in")});
  LabelPrintPixels = new QLabel(this);
  LabelPrintPixels->setObjectName(QStringLiteral("LabelPrintPixels"));

  SpinWidth->setDecimals(1);
  SpinWidth->setSingleStep(0.5);
  SpinWidth->setRange(kLeastPrintWidthCm, kMostPrintWidthCm);
  SpinWidth->setValue(kept.WidthCm);
  if (OpenUserStore().value(kUnitKey).toString() == QStringLiteral("in")) {
    // The signals are connected further down, so setting the index does not reach ChangeUnit and
    // the call is made by hand.
    ComboUnit->setCurrentIndex(kInches);
    ChangeUnit(kInches);
  }
  (kept.Scale == PngScale::Print    ? RadioPrint
   : kept.Scale == PngScale::Double ? RadioDouble
                                    : RadioOnScreen)
      ->setChecked(true);
  // Fills the label for a dialog that opens in centimetres, where nothing has called this yet.
  ShowPrintPixels();

  auto* printRow = new QHBoxLayout;
  // All three radio buttons have the dialog as parent, so they exclude each other although this
  // one sits in a nested layout.
  printRow->addWidget(RadioPrint);
  printRow->addWidget(SpinWidth);
  printRow->addWidget(ComboUnit);
  printRow->addWidget(LabelPrintPixels);
  printRow->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Save the picture at:"), this));
  layout->addWidget(RadioOnScreen);
  layout->addWidget(RadioDouble);
  layout->addLayout(printRow);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Setting the width chooses the printed size.
  connect(SpinWidth, &QDoubleSpinBox::valueChanged, this, [this] {
    RadioPrint->setChecked(true);
    ShowPrintPixels();
  });
  connect(ComboUnit, &QComboBox::currentIndexChanged, this, &PngSizeDialog::ChangeUnit);
}

void PngSizeDialog::ChangeUnit(int index) {
  if (index == unit_) return;
  // Read before unit_ changes, since unit_ tells which unit the number in the box is in.
  const double widthCm =
      unit_ == kInches ? SpinWidth->value() * kCentimetresPerInch : SpinWidth->value();
  unit_ = index;
  // Without this the new value would signal a change of width and select the printed size, though
  // the user only switched units. The pixel label is therefore refreshed by hand at the end.
  const QSignalBlocker quiet(SpinWidth);
  const double perUnit = unit_ == kInches ? kCentimetresPerInch : 1.0;
  SpinWidth->setDecimals(unit_ == kInches ? 2 : 1);
  SpinWidth->setSingleStep(unit_ == kInches ? 0.25 : 0.5);
  // The range goes before the value, which would otherwise be held to the old unit's limits: 2 cm
  // is 0.79 in, below the 2 that was the least in centimetres.
  SpinWidth->setRange(kLeastPrintWidthCm / perUnit, kMostPrintWidthCm / perUnit);
  SpinWidth->setValue(widthCm / perUnit);
  ShowPrintPixels();
}

PngSizeChoice PngSizeDialog::Choice() const {
  PngSizeChoice choice;
  choice.Scale = RadioPrint->isChecked()    ? PngScale::Print
                 : RadioDouble->isChecked() ? PngScale::Double
                                            : PngScale::OnScreen;
  // Filled in for every scale, so a width once set is kept even when another size is chosen.
  choice.WidthCm = unit_ == kInches ? SpinWidth->value() * kCentimetresPerInch : SpinWidth->value();
  return choice;
}

void PngSizeDialog::ShowPrintPixels() {
  PngSizeChoice print = Choice();
  // The label shows the printed size whichever button is checked, and PngPictureFor uses the width
  // only for this scale.
  print.Scale = PngScale::Print;
  LabelPrintPixels->setText(
      QStringLiteral("(%1)").arg(PixelsText(PngPictureFor(onScreen_, print).Pixels)));
}

std::optional<PngSizeChoice> AskPngSize(QWidget* parent, QSize onScreen) {
  // An installed answer returns before the dialog opens, and its choice is not stored.
  if (TestingAnswer()) return TestingAnswer()(onScreen);
  PngSizeDialog dialog(parent, onScreen);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const PngSizeChoice choice = dialog.Choice();
  KeepChoice(choice, dialog.ComboUnit->currentIndex());
  return choice;
}

void SetPngSizeAnswerForTesting(Answer answer) { TestingAnswer() = std::move(answer); }

}  // namespace trelvane
