#pragma once

#include "common/ui/spin_edit.h"
#include "common/ui/track_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <cstdint>

// The option groups of both exercise windows' "Simulation" pages and the reading of them.
namespace trelvane {

// Largest train a page accepts, the upper bound of its "Number Of Samples" entry.
inline constexpr int kMaxNumberOfSamples = 5000000;

// What differs between the two pages' option groups.
struct SimulationOptionsLook {
  int pulseValue = 2;                           // initial "Pulse Value"
  const char* thresholdText = "1,225";          // initial "Threshold (G1)", written with a comma
  const char* thresholdLabel = "Label7";        // name of the "Threshold (G1) :" label
  const char* samplesPerPulseLabel = "Label8";  // name of the "Samples / Pulse :" label
  int groupHeight = 88;
  int systemInputX = 114;  // x of the inputs in "System Options"
  // Adds the prior row (P1 label, prior bar, P2 label) under the two rows of "System Options".
  bool priorRow = false;
};

// The controls of the three option groups and the two buttons beside them.
struct SimulationOptions {
  QGroupBox* GroupBox5 = nullptr;  // "Noise Options"
  QGroupBox* GroupBox6 = nullptr;  // "Signal Options"
  QGroupBox* GroupBox7 = nullptr;  // "System Options"
  SpinEdit* SpinEditSamples = nullptr;
  QLineEdit* EditMeanS = nullptr;
  QLineEdit* EditStdS = nullptr;
  SpinEdit* SpinEditPulseLenght = nullptr;
  SpinEdit* SpinEditPulseValue = nullptr;
  QLineEdit* EditG1S = nullptr;
  SpinEdit* SpinEditSamplesPerPulse = nullptr;
  // The prior row; null without one.
  QLabel* Label7 = nullptr;
  TrackBar* TrackBarPithS = nullptr;
  QLabel* Label15 = nullptr;
  QPushButton* CreateSignalsBtn = nullptr;  // "Draw Signals"
  QPushButton* SimulationBtn = nullptr;     // "Simulate"
};

// Builds the three option groups side by side at y = 395 of the page, 192 pixels wide each,
// rows with their label at x = 8 and their input at x = 114, and the two buttons at x = 584.
// Every control is named after itself; entries carry accessible names.
SimulationOptions MakeSimulationOptions(QWidget* page, const SimulationOptionsLook& look);

// A design-time number written with a decimal comma ("1,414"), rewritten with the separator of
// the default locale, so that the initial texts convert under every locale.
QString LocalDesignNumber(const char* commaText);

// The window fields that the options fill, in the order they are read.
struct SimulationFields {
  std::int32_t& PulseValue;
  std::int32_t& PulseLength;
  std::int32_t& SamplesPerPulse;
  std::int32_t& NumberOfSamples;
  double& MeanS;
  double& StdS;
  double& G1S;
};

// Reads the four spin edits (the integer typed, brought into its range, or the minimum for a
// non-integer text: SpinEdit::Value) and then converts the mean, the deviation and the threshold in the default locale.
// At the first text that is not a finite decimal number it shows "'<text>' is not a valid
// floating point value" and returns false: the fields read before it keep their new values,
// the later ones their old ones.
bool ReadSimulationFields(const SimulationOptions& options, const SimulationFields& fields);

// When the "Samples / Pulse" entry exceeds the pulse length, sets it to the pulse length and
// stores what it then shows into samplesPerPulse. Equal values are left alone.
void BoundSamplesPerPulse(const SimulationOptions& options, std::int32_t& samplesPerPulse);

}  // namespace trelvane
