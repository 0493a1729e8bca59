// Renders every page of both exercise windows, and the launcher, offscreen into PNG files for the
// README: each page as a student sees it after using it once (a sweep, a drawing and a run, a
// curve), from fixed seeds, so that the pictures only change when the program does.
//
//   make_screenshots <folder>
#include "common/core/random_generator.h"
#include "common/ui/guarded_application.h"
#include "project_one/main_unit.h"
#include "project_two/unit2.h"
#include "shell/unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QString>

#include <cstdio>

namespace {

constexpr std::uint64_t kSeed = 20261215;

bool Save(QWidget& widget, const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
  // The charts redraw in the event loop's next turn, as on screen.
  QCoreApplication::processEvents();
  const bool saved = widget.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// Uses the window once as the README describes it, then saves each page.
bool SaveEveryPage(trelvane::ExerciseWindow& form, const QString& folder, const QString& prefix) {
  form.show();
  form.PeBtn->click();
  form.TabSheet3->EditSeed->setText(QString::number(kSeed));
  form.TabSheet3->CheckBoxUseSeed->setChecked(true);
  form.SpinEditSamples->SetValue(100000);
  form.CreateSignalsBtn->click();
  form.SimulationBtn->click();
  bool saved = true;
  for (int page = 0; page < form.PageControl1->count(); ++page) {
    form.PageControl1->setCurrentIndex(page);
    const QString name = form.PageControl1->tabText(page).toLower();
    saved = Save(form, folder, prefix + QStringLiteral("_") + name) && saved;
  }
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  trelvane::GuardedApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_screenshots <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  bool saved = true;
  {
    TMainForm launcher;
    launcher.show();
    saved = Save(launcher, folder, QStringLiteral("launcher")) && saved;
  }
  {
    TForm1 form;
    saved = SaveEveryPage(form, folder, QStringLiteral("project1")) && saved;
  }
  {
    TForm2 form;
    form.TrackBarPith->SetPosition(20);
    form.TrackBarPithS->SetPosition(20);
    saved = SaveEveryPage(form, folder, QStringLiteral("project2")) && saved;
  }
  return saved ? 0 : 1;
}
