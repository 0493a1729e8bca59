#include "project_one/main_unit.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trelvane"));
  QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
  auto* window = new TForm1();
  window->show();
  return QApplication::exec();
}
