// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/file_dialog.h"

#include "common/ui/user_options.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace trelvane {

namespace {

using Answer = std::function<QString(const QString&, const QString&, const QString&)>;

Answer& TestingAnswer() {
  static Answer answer;
  return answer;
}

using OpenAnswer = std::function<QString(const QString&, const QString&)>;

OpenAnswer& TestingOpenAnswer() {
  static OpenAnswer answer;
  return answer;
}

// Each dialog (by its caption: "Save image", "Open exercise"...) starts in the folder of its last
// answer, kept in the user's settings store between runs; the documents folder before any.
QString FolderKey(const QString& caption) {
  return QStringLiteral("Folders/") + QString(caption).remove(QLatin1Char('/'));
}

QString LastFolder(const QString& caption) {
  QString kept = OpenUserStore().value(FolderKey(caption)).toString();
  if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void KeepFolderOf(const QString& caption, const QString& fileName) {
  QSettings store = OpenUserStore();
  store.setValue(FolderKey(caption), QFileInfo(fileName).absolutePath());
}

// The first extension a filter names: "png" for "PNG image (*.png *.PNG)".
QString FirstSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  return pattern.match(filter).captured(1);
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suggestedName) {
  if (TestingAnswer()) return TestingAnswer()(caption, filter, suggestedName);

  QFileDialog dialog(parent, caption, QDir(LastFolder(caption)).filePath(suggestedName), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The default suffix follows the chosen kind; the dialog's own overwrite question then asks
  // about the name that will really be written.
  dialog.setDefaultSuffix(FirstSuffix(filter));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& chosen) { dialog.setDefaultSuffix(FirstSuffix(chosen)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString fileName = dialog.selectedFiles().constFirst();
  KeepFolderOf(caption, fileName);
  return fileName;
}

void SetSaveFileNameAnswerForTesting(Answer answer) { TestingAnswer() = std::move(answer); }

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  if (TestingOpenAnswer()) return TestingOpenAnswer()(caption, filter);
  QString fileName = QFileDialog::getOpenFileName(parent, caption, LastFolder(caption), filter);
  if (!fileName.isEmpty()) KeepFolderOf(caption, fileName);
  return fileName;
}

void SetOpenFileNameAnswerForTesting(OpenAnswer answer) { TestingOpenAnswer() = std::move(answer); }

}  // namespace trelvane
