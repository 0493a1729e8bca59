// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/file_dialog.h"

#include "common/ui/user_options.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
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

// Each dialog (by its caption: "Save image", "Open exercise"...) keeps the folder of its last
// answer in the user's settings store between runs.
QString FolderKey(const QString& caption) {
  return QStringLiteral("Folders/") + QString(caption).remove(QLatin1Char('/'));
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

// Every extension the filters name.
QStringList AllSuffixes(const QString& filters) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  QStringList suffixes;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(filters)) {
    suffixes.append(match.captured(1).toLower());
  }
  return suffixes;
}

}  // namespace

QString DialogStartFolder(const QString& caption) {
  QString kept = OpenUserStore().value(FolderKey(caption)).toString();
  if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
  // A dialog given a folder that does not exist opens in the working folder: a new account may
  // have no documents folder yet.
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir().mkpath(documents)) return documents;
  return QDir::homePath();
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suggestedName) {
  if (TestingAnswer()) {
    QString fileName = TestingAnswer()(caption, filter, suggestedName);
    if (!fileName.isEmpty()) KeepFolderOf(caption, fileName);
    return fileName;
  }

  QFileDialog dialog(parent, caption, QDir(DialogStartFolder(caption)).filePath(suggestedName),
                     filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The default suffix follows the chosen kind; the dialog's own overwrite question then asks
  // about the name that will really be written. A name that ends in another kind's extension
  // (the suggested "chart.png" when PDF is chosen) takes the chosen kind's.
  dialog.setDefaultSuffix(FirstSuffix(filter));
  const QStringList suffixes = AllSuffixes(filter);
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixes](const QString& chosen) {
                     const QString suffix = FirstSuffix(chosen);
                     dialog.setDefaultSuffix(suffix);
                     const QStringList typed = dialog.selectedFiles();
                     if (typed.isEmpty() || suffix.isEmpty()) return;
                     const QFileInfo name(typed.constFirst());
                     if (!suffixes.contains(name.suffix().toLower())) return;
                     dialog.selectFile(name.completeBaseName() + QLatin1Char('.') + suffix);
                   });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString fileName = dialog.selectedFiles().constFirst();
  KeepFolderOf(caption, fileName);
  return fileName;
}

void SetSaveFileNameAnswerForTesting(Answer answer) { TestingAnswer() = std::move(answer); }

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  if (TestingOpenAnswer()) return TestingOpenAnswer()(caption, filter);
  QString fileName =
      QFileDialog::getOpenFileName(parent, caption, DialogStartFolder(caption), filter);
  if (!fileName.isEmpty()) KeepFolderOf(caption, fileName);
  return fileName;
}

void SetOpenFileNameAnswerForTesting(OpenAnswer answer) { TestingOpenAnswer() = std::move(answer); }

}  // namespace trelvane
