#include "common/ui/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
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

QString& LastFolder() {
  static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder;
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

  QFileDialog dialog(parent, caption, QDir(LastFolder()).filePath(suggestedName), filter);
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
  LastFolder() = QFileInfo(fileName).absolutePath();
  return fileName;
}

void SetSaveFileNameAnswerForTesting(Answer answer) { TestingAnswer() = std::move(answer); }

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  if (TestingOpenAnswer()) return TestingOpenAnswer()(caption, filter);
  QString fileName = QFileDialog::getOpenFileName(parent, caption, LastFolder(), filter);
  if (!fileName.isEmpty()) LastFolder() = QFileInfo(fileName).absolutePath();
  return fileName;
}

void SetOpenFileNameAnswerForTesting(OpenAnswer answer) {
  TestingOpenAnswer() = std::move(answer);
}

}  // namespace trelvane
