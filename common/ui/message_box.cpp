#include "common/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace trelvane {

namespace {
std::function<void(const QString&)>& Recorder() {
  static std::function<void(const QString&)> recorder;
  return recorder;
}
}  // namespace

void ShowMessage(const QString& text) {
  if (Recorder()) {
    Recorder()(text);
    return;
  }
  QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                           text);
}

void SetMessageRecorderForTesting(std::function<void(const QString&)> recorder) {
  Recorder() = std::move(recorder);
}

}  // namespace trelvane
