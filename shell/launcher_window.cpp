// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/launcher_window.h"

#include "common/ui/active_palette.h"
#include "common/ui/file_dialog.h"
#include "common/ui/help_window.h"
#include "common/ui/keyboard_menu.h"
#include "common/ui/message_box.h"
#include "common/ui/recent_exercises.h"
#include "common/ui/widgets.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/about_text.h"
#include "shell/bundled_lessons.h"
#include "shell/exercise_opening.h"
#include "shell/launcher_position.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// A flat speed button, 103 x 30 at x 6, with a hand cursor and a background of its own.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption, int top) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  button->setAutoFillBackground(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(6, top, 103, 30);
  return button;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("MainForm"));
  // Above every other window, the exercise windows included; no caption; system menu and
  // minimise box only, and a fixed size.
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString());
  setFixedSize(115, 110);
  setFont(trelvane::WindowFont());
  QPalette background = palette();
  background.setColor(QPalette::Window, trelvane::kClGray);
  setPalette(background);
  setAutoFillBackground(true);

  SpeedBtnClose = MakeSpeedButton(this, "SpeedBtnClose", QStringLiteral("Close"), 8);
  SpeedBtnProject1 = MakeSpeedButton(this, "SpeedBtnProject1", QStringLiteral("Project #1"), 40);
  SpeedBtnProject2 = MakeSpeedButton(this, "SpeedBtnProject2", QStringLiteral("Project #2"), 72);
  // Alone in an exclusive group, "Close" stays pressed once clicked.
  SpeedBtnClose->setCheckable(true);
  auto* group1 = new QButtonGroup(this);
  group1->addButton(SpeedBtnClose);

  // Pressing "Close" in any way ends the program. A click (mouse, space key, a screen reader's
  // "Press") first leaves the button pressed, then reports the click; a screen reader's "Toggle"
  // only leaves it pressed. Whichever comes first closes the launcher.
  connect(SpeedBtnClose, &QToolButton::toggled, this, [this](bool pressed) {
    if (pressed) SpeedBtnCloseClick();
  });
  connect(SpeedBtnClose, &QToolButton::clicked, this, [this] {
    if (isVisible()) SpeedBtnCloseClick();
  });
  connect(SpeedBtnProject1, &QToolButton::clicked, this, &TMainForm::SpeedBtnProject1Click);
  connect(SpeedBtnProject2, &QToolButton::clicked, this, &TMainForm::SpeedBtnProject2Click);
  // The keyboard starts on "Project #1": on "Close", the first widget, one press of Space would
  // end the program and close every window with it.
  SpeedBtnProject1->setFocus();
  CreateOptionsMenu();
  // The context menu is the launcher's only way to lessons, exercise files and options: its
  // tooltip, shown over the buttons too (they have none of their own), says where they are.
  setToolTip(QStringLiteral(
      "Right-click here (or press the Menu key or Shift+F10) for lessons, exercise files and "
      "options. F1: the user's guide."));
  trelvane::ShowHelpOnF1(*this, *this, [] { return QStringLiteral("The launcher"); });
  FormCreate();
}

void TMainForm::CreateOptionsMenu() {
  options_ = trelvane::LoadUserOptions();
  displaySizeInEffect_ = options_.DisplaySizePercent;
  UseColourBlindSafePalette(options_.ColourBlindSafe);
  OptionsMenu = new QMenu(this);
  OpenExerciseAction = OptionsMenu->addAction(QStringLiteral("Open exercise..."));
  OpenExerciseAction->setShortcut(QKeySequence::Open);
  connect(OpenExerciseAction, &QAction::triggered, this, &TMainForm::OpenExerciseClick);
  auto* openKey = new QShortcut(QKeySequence::Open, this);
  connect(openKey, &QShortcut::activated, this, &TMainForm::OpenExerciseClick);
  RecentExercisesMenu = OptionsMenu->addMenu(QStringLiteral("Recent exercises"));
  FillRecentExercisesMenu();
  connect(OptionsMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentExercisesMenu);
  LessonsMenu = OptionsMenu->addMenu(QStringLiteral("Lessons"));
  FillLessonsMenu();
  OptionsMenu->addSeparator();
  ColourBlindSafeAction = OptionsMenu->addAction(QStringLiteral("Colour-blind safe colours"));
  ColourBlindSafeAction->setCheckable(true);
  ColourBlindSafeAction->setChecked(options_.ColourBlindSafe);
  connect(ColourBlindSafeAction, &QAction::toggled, this, &TMainForm::ColourBlindSafeClick);
  QMenu* sizes = OptionsMenu->addMenu(QStringLiteral("Display size"));
  auto* sizeGroup = new QActionGroup(this);
  for (const int percent : trelvane::kDisplaySizes) {
    QAction* size = sizes->addAction(QStringLiteral("%1 %").arg(percent));
    size->setCheckable(true);
    size->setChecked(percent == options_.DisplaySizePercent);
    sizeGroup->addAction(size);
    connect(size, &QAction::triggered, this, [this, percent] { DisplaySizeClick(percent); });
    DisplaySizeActions.push_back(size);
  }
  RememberPositionAction =
      OptionsMenu->addAction(QStringLiteral("Remember the launcher's position"));
  RememberPositionAction->setCheckable(true);
  RememberPositionAction->setChecked(options_.RememberLauncherPosition);
  connect(RememberPositionAction, &QAction::toggled, this, &TMainForm::RememberPositionClick);
  OptionsMenu->addSeparator();
  AboutAction = OptionsMenu->addAction(QStringLiteral("Trelvane"));
  connect(AboutAction, &QAction::triggered, this, &TMainForm::AboutClick);
  keepPositionTimer_ = new QTimer(this);
  keepPositionTimer_->setSingleShot(true);
  keepPositionTimer_->setInterval(300);
  connect(keepPositionTimer_, &QTimer::timeout, this, &TMainForm::KeepPosition);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OptionsMenu->popup(mapToGlobal(at)); });
  trelvane::OpenContextMenuOnShiftF10(*this);
}

void TMainForm::ColourBlindSafeClick(bool safe) {
  options_.ColourBlindSafe = safe;
  UseColourBlindSafePalette(safe);
  SaveOptions();
}

void TMainForm::DisplaySizeClick(int percent) {
  options_.DisplaySizePercent = percent;
  if (SaveOptions() && percent != displaySizeInEffect_) {
    trelvane::ShowMessage(
        QStringLiteral("The display size of %1 % takes effect the next time Trelvane starts.")
            .arg(percent));
  }
}

void TMainForm::RememberPositionClick(bool remember) {
  options_.RememberLauncherPosition = remember;
  if (SaveOptions()) KeepPosition();
}

void TMainForm::KeepPosition() {
  if (options_.RememberLauncherPosition) trelvane::SaveLauncherPosition(pos());
}

void TMainForm::UseColourBlindSafePalette(bool safe) {
  trelvane::UseChartPalette(safe ? trelvane::PaletteChoice::ColourBlindSafe
                                 : trelvane::PaletteChoice::Default);
}

bool TMainForm::SaveOptions() {
  if (trelvane::SaveUserOptions(options_)) return true;
  trelvane::ShowMessage(QStringLiteral("The options could not be kept for the next start."));
  return false;
}

TMainForm::~TMainForm() {
  for (const QPointer<QWidget>& window : exerciseWindows_) delete window.data();
}

void TMainForm::FormCreate() {
  std::optional<QPoint> kept;
  if (options_.RememberLauncherPosition) kept = trelvane::LoadLauncherPosition();
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.append(screen->availableGeometry());
  }
  move(trelvane::LauncherStartPosition(kept, size(), screens));
}

void TMainForm::SpeedBtnCloseClick() { close(); }

void TMainForm::SpeedBtnProject1Click() { Open(new TForm1()); }

void TMainForm::SpeedBtnProject2Click() { Open(new TForm2()); }

void TMainForm::AboutClick() { trelvane::ShowMessage(trelvane::AboutText()); }

void TMainForm::OpenExerciseClick() {
  const QString fileName =
      trelvane::AskOpenFileName(this, QStringLiteral("Open exercise"),
                                QStringLiteral("Trelvane exercise (*.trelvane);;All files (*)"));
  if (!fileName.isEmpty()) OpenExerciseFile(fileName);
}

bool TMainForm::OpenExerciseFile(const QString& fileName) {
  QString message;
  std::unique_ptr<trelvane::ExerciseWindow> window =
      trelvane::OpenExerciseWindow(fileName, message);
  if (!window) {
    trelvane::ShowMessage(message);
    return false;
  }
  Open(window.release());
  // A store that cannot be written only loses the menu entry: the exercise is open.
  trelvane::RememberRecentExercise(fileName);
  return true;
}

void TMainForm::FillRecentExercisesMenu() {
  RecentExercisesMenu->clear();
  const QStringList recent = trelvane::LoadRecentExercises();
  for (int i = 0; i < recent.size(); ++i) {
    const QString& path = recent[i];
    // "&1 name.trelvane": a key for each entry; the full path shows as the entry's tip.
    QAction* entry = RecentExercisesMenu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    entry->setToolTip(path);
    entry->setStatusTip(path);
    connect(entry, &QAction::triggered, this, [this, path] { OpenExerciseFile(path); });
  }
  RecentExercisesMenu->setToolTipsVisible(true);
  RecentExercisesMenu->setEnabled(!recent.isEmpty());
}

void TMainForm::FillLessonsMenu() {
  LessonsMenu->clear();
  const std::vector<trelvane::BundledLesson> lessons = trelvane::FindBundledLessons();
  for (const trelvane::BundledLesson& lesson : lessons) {
    QAction* entry = LessonsMenu->addAction(lesson.Title);
    const QString path = lesson.Path;
    connect(entry, &QAction::triggered, this, [this, path] { OpenExerciseFile(path); });
  }
  LessonsMenu->setEnabled(!lessons.empty());
}

void TMainForm::Open(QWidget* window) {
  // Drop the entries of windows that have closed and freed themselves.
  std::erase_if(exerciseWindows_, [](const QPointer<QWidget>& open) { return open.isNull(); });
  exerciseWindows_.emplace_back(window);
  window->show();
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (options_.RememberLauncherPosition) keepPositionTimer_->start();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  keepPositionTimer_->stop();
  KeepPosition();
  event->accept();
  // The exercise windows do not keep the program alive: the message loop ends here and the
  // launcher's owner frees it, and with it the exercise windows still open.
  QCoreApplication::exit(0);
}
