// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/curve_command.h"

#include "common/core/csv_writer.h"
#include "common/core/exercise_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/save_file.h"
#include "common/window/curve_run.h"
#include "shell/exercise_opening.h"

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trelvane {

namespace {

// How often the progress line is written while the run goes on.
constexpr int kProgressMs = 250;

// The settings the command's options stand for, in the names of the Curves page's controls.
std::vector<Setting> OptionSettings(const CurveCommand& command) {
  std::vector<Setting> settings;
  if (command.Method) {
    settings.push_back({"ImportanceSampling", *command.Method == QStringLiteral("importance")});
  }
  if (command.Snr) {
    settings.push_back({"AgainstSamplesPerPulse", false});
    settings.push_back({"FromDb", command.Snr->FromDb});
    settings.push_back({"ToDb", command.Snr->ToDb});
    settings.push_back({"StepDb", command.Snr->StepDb});
  }
  if (command.Pulses) settings.push_back({"PulsesPerPoint", *command.Pulses});
  if (command.Seed) {
    settings.push_back({"Seed", *command.Seed});
    settings.push_back({"UseSeed", true});
  }
  return settings;
}

// Why the window cannot take one of the settings, or nothing.
std::optional<QString> RefusedSetting(const ExerciseWindow& window,
                                      const std::vector<Setting>& settings) {
  const ExerciseSchema schema = window.Schema();
  for (const Setting& setting : settings) {
    const SettingRule* rule = RuleOf(schema, setting.Name);
    if (!rule) {
      return QStringLiteral("the Curves page of this project has no \"%1\"")
          .arg(QString::fromStdString(setting.Name));
    }
    if (const std::optional<std::string> problem = SettingProblem(*rule, setting.Value)) {
      return QString::fromStdString(*problem);
    }
  }
  return std::nullopt;
}

// Writes a line to `out` at once, so that a script's log follows the run.
void WriteLine(std::FILE* out, const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), out);
  std::fflush(out);
}

}  // namespace

int RunCurveCommand(const CurveCommand& command, std::FILE* messages) {
  // Whatever the window would show in a message box goes to the messages instead.
  bool refused = false;
  struct RestoreHandler {
    std::function<void(const QString&)> Previous;
    ~RestoreHandler() { SetMessageHandler(std::move(Previous)); }
  } restoreHandler{SetMessageHandler([&](const QString& text) {
    refused = true;
    WriteLine(messages, text);
  })};

  QString message;
  const std::unique_ptr<ExerciseWindow> window = OpenExerciseWindow(command.ExerciseFile, message);
  if (!window) {
    WriteLine(messages, message);
    return 1;
  }
  const std::vector<Setting> settings = OptionSettings(command);
  if (const std::optional<QString> problem = RefusedSetting(*window, settings)) {
    WriteLine(messages, QStringLiteral("Cannot run the curve: %1.").arg(*problem));
    return 1;
  }
  window->ApplySettings(settings);
  // The run hands its points to a page that is the one shown.
  window->PageControl1->setCurrentWidget(window->TabSheet4);
  if (!window->StartCurveRun(command.Threads.value_or(0))) {
    if (!refused) WriteLine(messages, QStringLiteral("Cannot run the curve: it has no point."));
    return 1;
  }
  WriteLine(messages, window->TabSheet4->LabelRunSeed->text());

  const CurveRun& run = *window->CurvesRun();
  QEventLoop loop;
  QTimer progress;
  QObject::connect(&progress, &QTimer::timeout, &loop, [&] {
    if (run.Running()) {
      WriteLine(messages, QStringLiteral("%1 (%2 %)").arg(run.Status()).arg(run.Progress()));
    } else {
      loop.quit();
    }
  });
  progress.start(kProgressMs);
  if (run.Running()) loop.exec();
  WriteLine(messages, run.Status());

  const FileWriteResult written =
      WriteCsvFile(ToFilePath(command.CsvFile), window->TabSheet4->DataTable());
  if (!written.Written()) {
    WriteLine(messages, QString::fromStdString(written.Error));
    return 1;
  }
  return 0;
}

}  // namespace trelvane
