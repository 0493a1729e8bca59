#include "common/window/simulation_options.h"

#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"

#include <QLocale>

#include <optional>

namespace trelvane {

namespace {

constexpr int kGroupTop = 395;
constexpr int kGroupWidth = 192;
constexpr int kLabelX = 8;
constexpr int kInputX = 114;
constexpr int kFirstRowTop = 16;
constexpr int kRowPitch = 24;
constexpr int kInputWidth = 70;
constexpr int kInputHeight = 21;

// Places row `row` of a group: its label and, at inputX, its input.
void PlaceRow(QWidget* group, const char* labelName, const QString& caption, QWidget* input,
              int row, int inputX) {
  const int top = kFirstRowTop + row * kRowPitch;
  MakeLabel(group, labelName, caption, kLabelX, top + 4);
  input->setGeometry(inputX, top, kInputWidth, kInputHeight);
}

SpinEdit* SpinRow(QWidget* group, const char* labelName, const QString& caption, const char* name,
                  const QString& accessibleName, int row, int inputX, int minimum, int maximum,
                  int step, int value) {
  auto* spin = new SpinEdit(group, minimum, maximum, step, value);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setAccessibleName(accessibleName);
  PlaceRow(group, labelName, caption, spin, row, inputX);
  return spin;
}

QLineEdit* EditRow(QWidget* group, const char* labelName, const QString& caption, const char* name,
                   const QString& accessibleName, int row, int inputX, const QString& text) {
  auto* edit = new QLineEdit(text, group);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessibleName);
  PlaceRow(group, labelName, caption, edit, row, inputX);
  return edit;
}

// The prior row of "System Options": P1 label, the prior bar (0 to 100, ticks below at every
// position) and the P2 label. The labels keep their comma texts until the bar first moves.
void AddPriorRow(QGroupBox* group, SimulationOptions& options) {
  options.Label7 = MakeLabel(group, "Label7", QStringLiteral("P1=0,5"), 8, 69);
  options.TrackBarPithS = new TrackBar(group, 0, 100, 50);
  options.TrackBarPithS->setObjectName(QStringLiteral("TrackBarPithS"));
  options.TrackBarPithS->setAccessibleName(QStringLiteral("P1"));
  options.TrackBarPithS->setGeometry(54, 68, 90, 18);
  options.TrackBarPithS->setTickPosition(QSlider::TicksBelow);
  options.TrackBarPithS->setTickInterval(1);
  options.Label15 = MakeLabel(group, "Label15", QStringLiteral("P2=0,5"), 146, 69);
}

// Converts one edit's text, or shows the conversion message.
std::optional<double> ConvertEdit(const QLineEdit& edit) {
  const QString text = edit.text();
  std::optional<double> value = StrToFloat(text);
  if (!value) ShowMessage(InvalidFloatMessage(text));
  return value;
}

}  // namespace

SimulationOptions MakeSimulationOptions(QWidget* page, const SimulationOptionsLook& look) {
  SimulationOptions options;
  const auto groupAt = [&](const char* name, const QString& caption, int x) {
    return MakeGroupBox(page, name, caption, QRect(x, kGroupTop, kGroupWidth, look.groupHeight));
  };

  options.GroupBox5 = groupAt("GroupBox5", QStringLiteral("Noise Options"), 0);
  options.SpinEditSamples =
      SpinRow(options.GroupBox5, "Label1", QStringLiteral("Number Of Samples :"), "SpinEditSamples",
              QStringLiteral("Number Of Samples"), 0, kInputX, 10, kMaxNumberOfSamples, 100, 10000);
  options.EditMeanS =
      EditRow(options.GroupBox5, "Label2", QStringLiteral("Mean Value :"), "EditMeanS",
              QStringLiteral("Mean Value"), 1, kInputX, QStringLiteral("0"));
  options.EditStdS =
      EditRow(options.GroupBox5, "Label3", QStringLiteral("S. Deviation :"), "EditStdS",
              QStringLiteral("S. Deviation"), 2, kInputX, LocalDesignNumber("1,414"));

  options.GroupBox6 = groupAt("GroupBox6", QStringLiteral("Signal Options"), 192);
  options.SpinEditPulseLenght =
      SpinRow(options.GroupBox6, "Label4", QStringLiteral("Pulse Length :"), "SpinEditPulseLenght",
              QStringLiteral("Pulse Length"), 0, kInputX, 5, 100, 5, 5);
  options.SpinEditPulseValue =
      SpinRow(options.GroupBox6, "Label5", QStringLiteral("Pulse Value :"), "SpinEditPulseValue",
              QStringLiteral("Pulse Value"), 1, kInputX, 1, 100, 1, look.pulseValue);

  options.GroupBox7 = groupAt("GroupBox7", QStringLiteral("System Options"), 384);
  options.EditG1S =
      EditRow(options.GroupBox7, look.thresholdLabel, QStringLiteral("Threshold (G1) :"), "EditG1S",
              QStringLiteral("Threshold (G1)"), 0, look.systemInputX,
              LocalDesignNumber(look.thresholdText));
  options.SpinEditSamplesPerPulse =
      SpinRow(options.GroupBox7, look.samplesPerPulseLabel, QStringLiteral("Samples / Pulse :"),
              "SpinEditSamplesPerPulse", QStringLiteral("Samples / Pulse"), 1, look.systemInputX, 1,
              100, 1, 1);
  if (look.priorRow) AddPriorRow(options.GroupBox7, options);

  options.CreateSignalsBtn =
      MakeButton(page, "CreateSignalsBtn", QStringLiteral("Draw Signals"), QRect(584, 400, 77, 25));
  options.SimulationBtn =
      MakeButton(page, "SimulationBtn", QStringLiteral("Simulate"), QRect(584, 432, 77, 25));
  return options;
}

QString LocalDesignNumber(const char* commaText) {
  return QString::fromLatin1(commaText).replace(QLatin1Char(','), QLocale().decimalPoint());
}

bool ReadSimulationFields(const SimulationOptions& options, const SimulationFields& fields) {
  fields.PulseValue = options.SpinEditPulseValue->Value();
  fields.PulseLength = options.SpinEditPulseLenght->Value();
  fields.SamplesPerPulse = options.SpinEditSamplesPerPulse->Value();
  fields.NumberOfSamples = options.SpinEditSamples->Value();
  // Each field is assigned as soon as its text converts, so a later failure leaves it set.
  for (const auto& [edit, field] :
       {std::pair{options.EditMeanS, &fields.MeanS}, std::pair{options.EditStdS, &fields.StdS},
        std::pair{options.EditG1S, &fields.G1S}}) {
    const std::optional<double> value = ConvertEdit(*edit);
    if (!value) return false;
    *field = *value;
  }
  return true;
}

void BoundSamplesPerPulse(const SimulationOptions& options, std::int32_t& samplesPerPulse) {
  const int pulseLength = options.SpinEditPulseLenght->Value();
  if (options.SpinEditSamplesPerPulse->Value() <= pulseLength) return;
  options.SpinEditSamplesPerPulse->SetValue(pulseLength);
  samplesPerPulse = options.SpinEditSamplesPerPulse->Value();
}

}  // namespace trelvane
