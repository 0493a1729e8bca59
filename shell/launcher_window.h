// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/ui/user_options.h"

#include <QPointer>
#include <QToolButton>

class QAction;
class QMenu;
class QTimer;
#include <QWidget>

#include <cstddef>
#include <vector>

// The launcher: a small, always-on-top button panel at the screen's top-left corner, or where it
// was last if the user keeps its position (launcher_position.h), the program's main window. Each
// project button opens a new, independent exercise window; closing the launcher ends the program
// and frees every exercise window still open.
// Its tooltip names the context menu that holds lessons, exercise files and options; F1 opens the
// user's guide at its section on the launcher.
class TMainForm : public QWidget {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  // Frees the exercise windows that are still open.
  ~TMainForm() override;

  void FormCreate();
  void SpeedBtnCloseClick();
  void SpeedBtnProject1Click();
  void SpeedBtnProject2Click();

  // How many exercise windows the launcher keeps track of: those open and those closed since a
  // project button was last clicked.
  std::size_t TrackedWindowCount() const { return exerciseWindows_.size(); }

  // The program's options, on the launcher's context menu (right button, Menu key, Shift+F10),
  // kept in the user's settings store.
  void ColourBlindSafeClick(bool safe);
  // Keeps the size for the next start, when it applies (display_size.h); a size other than the
  // one this run started with says so.
  void DisplaySizeClick(int percent);
  // Switched on, the launcher's position is kept from now on, each time it moves and when it
  // closes, and the next start opens it there; switched off, it opens at the top-left corner.
  void RememberPositionClick(bool remember);
  const trelvane::UserOptions& Options() const { return options_; }

  // "Open exercise..." (first on the context menu, and Ctrl+O): asks for an exercise file and
  // opens it (OpenExerciseFile).
  void OpenExerciseClick();
  // "Trelvane" (last on the context menu): what the program is, its version and licence, and the
  // libraries it uses with theirs (about_text.h), in a message box.
  void AboutClick();
  // Opens a new window of the file's project with its settings; a file that cannot be read or
  // is not a sound exercise is said, and nothing opens. Answers whether a window opened.
  bool OpenExerciseFile(const QString& fileName);

  QToolButton* SpeedBtnClose = nullptr;
  QToolButton* SpeedBtnProject1 = nullptr;
  QToolButton* SpeedBtnProject2 = nullptr;
  QMenu* OptionsMenu = nullptr;
  QAction* OpenExerciseAction = nullptr;
  // The exercises opened or saved last, newest first (recent_exercises.h), filled as the menu
  // opens; disabled while there are none.
  QMenu* RecentExercisesMenu = nullptr;
  // The lessons that come with the program (bundled_lessons.h), by title; disabled without any.
  QMenu* LessonsMenu = nullptr;
  QAction* ColourBlindSafeAction = nullptr;
  std::vector<QAction*> DisplaySizeActions;  // one per size of kDisplaySizes, in that order
  QAction* RememberPositionAction = nullptr;
  QAction* AboutAction = nullptr;

 protected:
  // Closing the launcher, by its button or by the title bar, ends the message loop.
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateOptionsMenu();
  // Lists the kept recent exercises in RecentExercisesMenu.
  void FillRecentExercisesMenu();
  // Lists the bundled lessons in LessonsMenu.
  void FillLessonsMenu();
  // Every chart of every exercise window, open or opened later, in that palette.
  void UseColourBlindSafePalette(bool safe);
  // False, after saying so, when the store could not be written.
  bool SaveOptions();
  // Keeps the launcher's position when the user asked for it. A store that cannot be written
  // only loses the place: no message interrupts a move.
  void KeepPosition();

  // Shows a new exercise window and keeps track of it until it is freed.
  void Open(QWidget* window);

  // The exercise windows opened here; one that closed itself reads as null.
  std::vector<QPointer<QWidget>> exerciseWindows_;
  trelvane::UserOptions options_;
  // The display size kept when the launcher opened, which start-up applied to this run.
  int displaySizeInEffect_ = 100;
  // A drag moves the window many times a second: the position is kept once it rests.
  QTimer* keepPositionTimer_ = nullptr;
};
