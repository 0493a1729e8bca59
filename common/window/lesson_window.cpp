// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/lesson_window.h"

#include "common/core/safe_file_writer.h"
#include "common/ui/file_dialog.h"
#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"
#include "common/ui/save_file.h"
#include "common/window/exercise_window.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace trelvane {

namespace {

// The lesson window's size as it opens, before it is placed beside its exercise window.
constexpr int kPreferredWidth = 420;
constexpr int kPreferredHeight = 520;

QLabel* WrappedLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// Reads the lesson's strings as UTF-8, as QString::fromStdString does.
QString Text(const std::string& text) { return QString::fromStdString(text); }

void Embolden(QLabel& label) {
  // Works on a copy of the label's font, so family and size stay as they were.
  QFont font = label.font();
  font.setBold(true);
  label.setFont(font);
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The verdicts' colours: a bluish green and a vermilion of the Okabe-Ito colours, darkened to be
// read as text on a light window (at least 4.5 : 1 against white), lightened on a dark one. The
// icon's shape and the word tell the verdicts apart as well, for any colour vision.
QColor VerdictColour(Verdict verdict, bool darkWindow) {
  if (verdict == Verdict::Right) return darkWindow ? QColor(86, 214, 168) : QColor(0, 110, 78);
  return darkWindow ? QColor(255, 160, 92) : QColor(168, 66, 0);
}

// A disc in `colour` with a white check mark (right) or cross (not yet), `side` pixels square.
QPixmap VerdictIcon(Verdict verdict, QColor colour, int side, qreal pixelRatio) {
  // The pixmap is sized in device pixels but painted in logical ones once its ratio is set. A side
  // of 20 at ratio 2 gives 40 x 40 device pixels, while the drawing below still runs from 0 to 20.
  QPixmap icon(QSize(side, side) * pixelRatio);
  icon.setDevicePixelRatio(pixelRatio);
  // A new pixmap's content is undefined, so without this the corners around the disc could show
  // anything.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const qreal s = side;
  // The half-pixel inset keeps the disc's smoothed edge inside the pixmap.
  painter.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
  // The stroke grows with the icon, 2.5 wide at a side of 20, but stays at 1.5 for sides under 12
  // so that the mark remains visible.
  QPen mark(Qt::white, std::max(1.5, s / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(mark);
  painter.setBrush(Qt::NoBrush);
  if (verdict == Verdict::Right) {
    QPainterPath check;
    check.moveTo(0.27 * s, 0.52 * s);
    check.lineTo(0.44 * s, 0.69 * s);
    check.lineTo(0.74 * s, 0.34 * s);
    painter.drawPath(check);
  } else {
    painter.drawLine(QPointF(0.33 * s, 0.33 * s), QPointF(0.67 * s, 0.67 * s));
    painter.drawLine(QPointF(0.67 * s, 0.33 * s), QPointF(0.33 * s, 0.67 * s));
  }
  return icon;
}

// A screen reader hears a verdict that changes: the label's name and description are announced as
// changed.
void Announce(QLabel* label) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent name(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent description(label, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
}

}  // namespace

BesidePlacement PlaceBeside(const QRect& screen, const QRect& exerciseFrame, QSize lessonFrame,
                            int minimumLessonWidth) {
  // Tries four places in turn: right of the exercise window, left of it, right of it after moving
  // it left, and last over it at the screen's right edge. On a screen of columns 0 to 1919 with
  // the exercise window at 100 to 1599 and a wanted width of 420, the rooms are 320 and 100.
  // Together they are just enough: the exercise window moves to 0 to 1499 and the lesson window
  // starts at 1500.
  BesidePlacement placement;
  QRect exercise = exerciseFrame;
  const int wanted = std::min(lessonFrame.width(), screen.width());
  // The floor of 1 keeps a minimum of zero from choosing the shared-room case with no room at all,
  // which would give a window without width. The cap keeps the least width from exceeding the
  // wanted one.
  const int least = std::min(std::max(1, minimumLessonWidth), wanted);
  // The lesson window is made at least as tall as the exercise window beside it, as far as the
  // screen allows.
  const int height =
      std::min(std::max(lessonFrame.height(), exerciseFrame.height()), screen.height());
  // An exercise window beyond the screen's sides is counted as lying against them.
  const int roomRight = std::max(0, screen.right() - std::min(exercise.right(), screen.right()));
  const int roomLeft = std::max(0, std::max(exercise.left(), screen.left()) - screen.left());
  int x = 0;
  int width = wanted;
  placement.Beside = true;
  if (roomRight >= wanted) {
    // QRect::right() is the last column inside the rectangle, so the next free column is one
    // further.
    x = exercise.right() + 1;
  } else if (roomLeft >= wanted) {
    x = exercise.left() - wanted;
  } else if (roomRight + roomLeft >= least) {
    // Move the exercise window left just enough, the lesson window narrowed to the room there
    // is when all of it is needed.
    width = std::min(wanted, roomRight + roomLeft);
    exercise.moveRight(screen.right() - width);
    if (exercise.left() < screen.left() && exercise.width() <= screen.width() - width) {
      exercise.moveLeft(screen.left());
    }
    x = exercise.right() + 1;
  } else {
    // Neither side nor both together offer the least width, so the windows overlap and the caller
    // learns it from Beside.
    placement.Beside = false;
    x = screen.right() + 1 - wanted;
  }
  // Brings the window onto the screen when the exercise window lies beyond its sides or top. The
  // bounds are in order because width and height were capped at the screen's above; std::clamp
  // requires that.
  x = std::clamp(x, screen.left(), screen.right() + 1 - width);
  const int y = std::clamp(exercise.top(), screen.top(), screen.bottom() + 1 - height);
  // Differs from the given position only where the exercise window had to move left.
  placement.ExerciseFrameTopLeft = exercise.topLeft();
  placement.LessonFrame = QRect(x, y, width, height);
  return placement;
}

LessonWindow::LessonWindow(ExerciseWindow& window, Lesson lesson, std::vector<Setting> start,
                           QString progressKey)
    : QWidget(&window, Qt::Window),
      window_(window),
      lesson_(std::move(lesson)),
      start_(std::move(start)),
      progressKey_(std::move(progressKey)) {
  // The exercise window is the parent, so Qt deletes this window with it at the latest, and
  // Qt::Window still gives it a frame of its own. Build must come before ShowStep, which fills the
  // widgets.
  Build();
  progress_ = ReadLessonProgress(progressKey_, static_cast<int>(lesson_.Steps.size()));
  // Reopens at the step kept from last time. ShowStep looks the step up with a checked at(), so
  // the lesson needs at least one step.
  ShowStep(progress_.Step);
}

QWidget* LessonWindow::BuildStepPage() {
  // Made without a parent; the scroll area in Build takes ownership of it.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("LessonStepPage"));
  auto* layout = new QVBoxLayout(page);
  LabelText = WrappedLabel(page, QStringLiteral("LabelText"));
  LabelQuestion = WrappedLabel(page, QStringLiteral("LabelQuestion"));
  EditAnswer = new QLineEdit(page);
  EditAnswer->setObjectName(QStringLiteral("EditAnswer"));
  EditAnswer->setAccessibleName(QStringLiteral("Answer"));
  layout->addWidget(LabelText);
  layout->addWidget(LabelQuestion);
  layout->addWidget(EditAnswer);
  choiceGroup_ = new QButtonGroup(page);
  // The buttons are made once for the largest question, and ShowStep shows as many as a step uses.
  // Each button's group id is its index, which is also how a chosen answer is stored.
  for (int i = 0; i < kMaxLessonChoices; ++i) {
    auto* choice = new QRadioButton(page);
    choice->setObjectName(QStringLiteral("RadioChoice%1").arg(i));
    choiceGroup_->addButton(choice, i);
    RadioChoices.push_back(choice);
    layout->addWidget(choice);
  }
  auto* checkRow = new QHBoxLayout;
  ButtonCheck = Button(page, QStringLiteral("Check"), QStringLiteral("ButtonCheck"));
  ButtonSolution = Button(page, QStringLiteral("Show solution"), QStringLiteral("ButtonSolution"));
  checkRow->addWidget(ButtonCheck);
  checkRow->addWidget(ButtonSolution);
  checkRow->addStretch();
  layout->addLayout(checkRow);
  auto* verdictRow = new QHBoxLayout;
  LabelVerdictIcon = new QLabel(page);
  LabelVerdictIcon->setObjectName(QStringLiteral("LabelVerdictIcon"));
  LabelVerdict = WrappedLabel(page, QStringLiteral("LabelVerdict"));
  Embolden(*LabelVerdict);
  verdictRow->addWidget(LabelVerdictIcon, 0, Qt::AlignTop);
  verdictRow->addWidget(LabelVerdict, 1);
  layout->addLayout(verdictRow);
  LabelHint = WrappedLabel(page, QStringLiteral("LabelHint"));
  LabelSolution = WrappedLabel(page, QStringLiteral("LabelSolution"));
  layout->addWidget(LabelHint);
  layout->addWidget(LabelSolution);
  layout->addStretch();
  return page;
}

QWidget* LessonWindow::BuildSummaryPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("LessonSummaryPage"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  TextSummary = new QTextBrowser(page);
  TextSummary->setObjectName(QStringLiteral("TextSummary"));
  TextSummary->setAccessibleName(QStringLiteral("Summary"));
  layout->addWidget(TextSummary, 1);
  auto* row = new QHBoxLayout;
  ButtonSaveSummary =
      Button(page, QStringLiteral("Save summary..."), QStringLiteral("ButtonSaveSummary"));
  ButtonPrintSummary =
      Button(page, QStringLiteral("Print..."), QStringLiteral("ButtonPrintSummary"));
  row->addWidget(ButtonSaveSummary);
  row->addWidget(ButtonPrintSummary);
  row->addStretch();
  layout->addLayout(row);
  connect(ButtonSaveSummary, &QPushButton::clicked, this, [this] { SaveSummaryClick(); });
  connect(ButtonPrintSummary, &QPushButton::clicked, this, &LessonWindow::PrintSummaryClick);
  return page;
}

void LessonWindow::Build() {
  setObjectName(QStringLiteral("LessonWindow"));
  setWindowTitle(QStringLiteral("Lesson: ") + Text(lesson_.Title));
  auto* layout = new QVBoxLayout(this);
  LabelTitle = WrappedLabel(this, QStringLiteral("LabelTitle"));
  LabelTitle->setText(Text(lesson_.Title));
  Embolden(*LabelTitle);
  LabelStep = new QLabel(this);
  LabelStep->setObjectName(QStringLiteral("LabelStep"));
  layout->addWidget(LabelTitle);
  layout->addWidget(LabelStep);

  // A step's text scrolls in a window narrowed or shortened to fit beside its exercise window.
  stepPage_ = BuildStepPage();
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("LessonStepScroll"));
  scroll->setWidget(stepPage_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The horizontal scroll bar is switched off, so a narrower window would cut the page's right
  // side off. The vertical bar's width is added because it takes its space from the page.
  scroll->setMinimumWidth(stepPage_->minimumSizeHint().width() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  summaryPage_ = BuildSummaryPage();
  pages_ = new QStackedWidget(this);
  // The scroll area must stay at index 0, which ShowStep selects; the stack holds it and not
  // stepPage_ itself.
  pages_->addWidget(scroll);
  pages_->addWidget(summaryPage_);
  layout->addWidget(pages_, 1);

  auto* stepRow = new QHBoxLayout;
  ButtonBack = Button(this, QStringLiteral("Back"), QStringLiteral("ButtonBack"));
  ButtonNext = Button(this, QStringLiteral("Next"), QStringLiteral("ButtonNext"));
  stepRow->addWidget(ButtonBack);
  stepRow->addStretch();
  stepRow->addWidget(ButtonNext);
  layout->addLayout(stepRow);
  // Opens wider than preferred where the layout's minimum asks for it.
  resize(std::max(kPreferredWidth, minimumSizeHint().width()), kPreferredHeight);

  connect(ButtonBack, &QPushButton::clicked, this, &LessonWindow::BackClick);
  connect(ButtonNext, &QPushButton::clicked, this, &LessonWindow::NextClick);
  connect(ButtonCheck, &QPushButton::clicked, this, &LessonWindow::CheckClick);
  connect(ButtonSolution, &QPushButton::clicked, this, &LessonWindow::SolutionClick);
  // Enter in the answer field does the same as the "Check" button.
  connect(EditAnswer, &QLineEdit::returnPressed, this, &LessonWindow::CheckClick);
}

const LessonQuestion* LessonWindow::QuestionShown() const {
  const LessonStep& step = lesson_.Steps.at(static_cast<std::size_t>(progress_.Step));
  // Points into lesson_, so it is not to be kept beyond a change of the lesson. It is null for a
  // step without a question.
  return step.Question ? &*step.Question : nullptr;
}

// progress_.Step stays at the last step while the summary is up, so only the visible page tells
// the two states apart.
bool LessonWindow::SummaryShown() const { return pages_->currentWidget() == summaryPage_; }

LessonSummary LessonWindow::Summary() const { return SummariseLesson(lesson_, progress_); }

void LessonWindow::ShowStep(int step) {
  const LessonStep& shown = lesson_.Steps.at(static_cast<std::size_t>(step));
  // Set early because ShowVerdict and GivenAnswer, called below, find their question through it.
  progress_.Step = step;
  pages_->setCurrentIndex(0);
  // Rebuilds the step's opening from the start settings and the changes of each step up to this
  // one, so it is the same by "Next", "Back" or reopening. If step 0 sets a value to 1 and step 2
  // to 3, going back to step 1 shows 1 again. What the user changed in these settings meanwhile is
  // overwritten.
  window_.ApplySettings(start_);
  for (int earlier = 0; earlier <= step; ++earlier) {
    window_.ApplySettings(lesson_.Steps[static_cast<std::size_t>(earlier)].Settings);
  }
  // Unlike the settings, locks are not gathered over the steps: only those of the shown step are
  // passed on.
  window_.LockSettings(shown.Locks);
  const int steps = static_cast<int>(lesson_.Steps.size());
  LabelStep->setText(QStringLiteral("Step %1 of %2").arg(step + 1).arg(steps));
  LabelText->setText(Text(shown.Text));
  ButtonBack->setEnabled(step > 0);
  ButtonNext->setEnabled(true);
  ButtonNext->setText(step + 1 < steps ? QStringLiteral("Next") : QStringLiteral("Finish"));

  const LessonQuestion* question = shown.Question ? &*shown.Question : nullptr;
  LabelQuestion->setVisible(question != nullptr);
  LabelQuestion->setText(question ? Text(question->Text) : QString());
  EditAnswer->setVisible(question && question->Kind == QuestionKind::Number);
  const auto given = progress_.Answers.find(step);
  // Empty when the step was never answered, which leaves the field blank and the choices
  // unchecked.
  const QString answer = given != progress_.Answers.end() ? given->second : QString();
  EditAnswer->setText(question && question->Kind == QuestionKind::Number ? answer : QString());
  // An exclusive group does not let its checked button be unchecked, so the previous step's choice
  // would stay marked. Exclusiveness returns once each button has its new state.
  choiceGroup_->setExclusive(false);
  for (int i = 0; i < kMaxLessonChoices; ++i) {
    QRadioButton* choice = RadioChoices[static_cast<std::size_t>(i)];
    const bool used = question && question->Kind == QuestionKind::Choice &&
                      i < static_cast<int>(question->Choices.size());
    choice->setVisible(used);
    choice->setText(used ? Text(question->Choices[static_cast<std::size_t>(i)]) : QString());
    // The stored answer is the index as text: "2" checks the third button. An unused button is
    // unchecked too, so it cannot be reported as the chosen one.
    choice->setChecked(used && answer == QString::number(i));
  }
  choiceGroup_->setExclusive(true);
  ButtonCheck->setVisible(question != nullptr);
  ButtonSolution->setVisible(question && !question->Solution.empty());
  // Clears the previous step's verdict, hint and solution, also for steps without a question or an
  // answer.
  ShowVerdict(Verdict::None);
  // A kept answer's verdict, judged again: it shows only where it holds now. A window question's
  // controls were just set back to the step's opening, where it is never right, so its verdict
  // shows only when they stand right again.
  if (question && given != progress_.Answers.end()) {
    QString problem;
    // Runs after the controls are filled, since GivenAnswer reads the widgets and not the stored
    // text. A problem message is dropped here: an answer that cannot be judged simply shows no
    // verdict.
    const std::optional<bool> right = Judge(*question, GivenAnswer(), problem);
    if (right && (*right || question->Kind != QuestionKind::Window)) {
      ShowVerdict(*right ? Verdict::Right : Verdict::NotYet);
    }
  }
  // Each step shown is stored, which is what lets the lesson reopen at it.
  Keep();
}

void LessonWindow::ShowSummary() {
  // progress_.Step is left alone, so "Back" finds the last step again, and the settings and locks
  // of that step stay in force.
  pages_->setCurrentWidget(summaryPage_);
  LabelStep->setText(QStringLiteral("Lesson complete"));
  TextSummary->setPlainText(LessonSummaryText(lesson_, Summary()));
  ButtonBack->setEnabled(true);
  ButtonNext->setEnabled(false);
  ButtonNext->setText(QStringLiteral("Finish"));
}

void LessonWindow::BackClick() {
  if (SummaryShown()) {
    // From the summary "Back" shows the last step itself, not the one before it.
    ShowStep(progress_.Step);
  } else if (progress_.Step > 0) {
    ShowStep(progress_.Step - 1);
  }
}

void LessonWindow::NextClick() {
  if (SummaryShown()) return;
  // Steps count from 0: in a lesson of five, step 3 leads to step 4, and from step 4 the test 5 <
  // 5 fails and the summary follows.
  if (progress_.Step + 1 < static_cast<int>(lesson_.Steps.size())) {
    ShowStep(progress_.Step + 1);
  } else {
    ShowSummary();
  }
}

QString LessonWindow::GivenAnswer() const {
  const LessonQuestion* question = QuestionShown();
  if (!question) return {};
  // Turns the controls' state into the text that is stored as the answer: the typed text as it is,
  // the index of the choice, or the number now in the window.
  switch (question->Kind) {
    case QuestionKind::Number:
      return EditAnswer->text();
    case QuestionKind::Choice:
      // checkedId() is -1 while no button is checked, which becomes an empty answer that Judge
      // reports as not yet picked.
      return choiceGroup_->checkedId() >= 0 ? QString::number(choiceGroup_->checkedId())
                                            : QString();
    case QuestionKind::Window: {
      const std::optional<double> now = window_.SettingNow(question->Read);
      return now ? FloatToStr(*now) : QString();
    }
  }
  return {};
}

std::optional<bool> LessonWindow::Judge(const LessonQuestion& question, const QString& answer,
                                        QString& problem) const {
  // Gives true or false for an answer that can be judged. Otherwise it gives nothing and, for each
  // kind handled here, leaves the reason in `problem`, which stays untouched when there is a
  // verdict.
  switch (question.Kind) {
    case QuestionKind::Number: {
      // The user's locale decides which decimal separator is expected, and the message for an
      // ambiguous number names the same one.
      const QString separator = QLocale().decimalPoint();
      const NumberAnswer given = ReadNumberAnswer(answer.toStdString(), separator.toStdString());
      if (given.Read == NumberAnswer::Reading::NotANumber) {
        problem = InvalidFloatMessage(answer);
        return std::nullopt;
      }
      if (given.Read == NumberAnswer::Reading::Ambiguous) {
        // The first reading fills %2 in both places: as one possible meaning and as the form to
        // write instead.
        problem = QStringLiteral("'%1' could be %2 or %3: write it with a %4, %2.")
                      .arg(answer.trimmed(), FloatToStr(given.Value), FloatToStr(given.OtherValue),
                           separator == QStringLiteral(",") ? QStringLiteral("comma")
                                                            : QStringLiteral("point"));
        return std::nullopt;
      }
      return IsRightNumber(given.Value, question.Answer, question.Within);
    }
    case QuestionKind::Choice:
      if (answer.isEmpty()) {
        problem = QStringLiteral("Pick one of the answers first.");
        return std::nullopt;
      }
      // RightChoice counts from 0 like the buttons' ids, so 2 stands for the third choice and is
      // compared as "2".
      return answer == QString::number(question.RightChoice);
    case QuestionKind::Window: {
      // The exercise window judges its own state; `answer` plays no part for this kind and serves
      // only as the stored record.
      const std::optional<bool> right = window_.IsWindowAnswerRight(question);
      if (!right) {
        problem =
            QStringLiteral("The window's \"%1\" does not hold a number.").arg(Text(question.Read));
      }
      return right;
    }
  }
  return std::nullopt;
}

void LessonWindow::CheckClick() {
  const LessonQuestion* question = QuestionShown();
  // The question of the last step is still found while the summary is shown, so the page is tested
  // as well.
  if (!question || SummaryShown()) return;
  const QString answer = GivenAnswer();
  QString problem;
  const std::optional<bool> right = Judge(*question, answer, problem);
  // An answer that cannot be judged is not an attempt: it is neither stored nor marked, and an
  // earlier answer stays kept.
  if (!right) {
    ShowVerdict(Verdict::Problem, problem);
    return;
  }
  const int step = progress_.Step;
  // The latest judged answer replaces the one before it, even after a right one. Answers wrong,
  // right, wrong leave the step in both Hinted and Correct, with the last wrong answer stored.
  progress_.Answers[step] = answer;
  // A step's record ends with its first right answer.
  if (!progress_.Correct.contains(step)) {
    if (*right) {
      progress_.Correct.insert(step);
    } else {
      // A wrong answer counts as hinted because the verdict that follows shows the question's
      // hint, if it has one.
      progress_.Hinted.insert(step);
    }
  }
  ShowVerdict(*right ? Verdict::Right : Verdict::NotYet);
  Keep();
}

void LessonWindow::ShowVerdict(Verdict verdict, const QString& problem) {
  // Stored for PaintVerdict, which is called below and again whenever the window's colours or font
  // change.
  verdict_ = verdict;
  const LessonQuestion* question = QuestionShown();
  const QString hint = question ? Text(question->Hint) : QString();
  const QString solution = question ? Text(question->Solution) : QString();
  QString word;
  QString description;
  switch (verdict) {
    case Verdict::Right:
      word = QStringLiteral("Correct");
      // The description carries the solution or hint as well, so a screen reader gets with the
      // verdict what the labels below it show.
      description = QStringLiteral("Correct: your answer is right.");
      if (!solution.isEmpty()) description += QStringLiteral(" Solution: ") + solution;
      break;
    case Verdict::NotYet:
      word = QStringLiteral("Not yet");
      description = QStringLiteral("Not yet: your answer is not right.");
      if (!hint.isEmpty()) description += QStringLiteral(" Hint: ") + hint;
      break;
    case Verdict::Problem:
      word = problem;
      description = problem;
      break;
    case Verdict::None:
      break;
  }
  LabelVerdict->setText(word);
  LabelVerdict->setAccessibleName(word);
  LabelVerdict->setAccessibleDescription(description);
  LabelHint->setText(verdict == Verdict::NotYet ? hint : QString());
  // Any verdict but a right one empties this line, so a solution opened with "Show solution"
  // disappears at the next check that is not right.
  LabelSolution->setText(verdict == Verdict::Right ? solution : QString());
  // Follows the texts, since the icon takes its accessible name from the verdict label.
  PaintVerdict();
  // Clearing the verdict is not announced, so a step that shows none stays silent here.
  if (verdict != Verdict::None) Announce(LabelVerdict);
}

void LessonWindow::PaintVerdict() {
  // A problem message has text but no icon, and it keeps the window's normal text colour.
  const bool marked = verdict_ == Verdict::Right || verdict_ == Verdict::NotYet;
  LabelVerdictIcon->setVisible(marked);
  QPalette palette = LabelVerdict->palette();
  // The label's palette may still hold the last verdict's colour, so it first goes back to the
  // window's.
  palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
  if (marked) {
    // Lightness runs from 0 to 255, so a background in the lower half counts as dark.
    const bool dark = this->palette().color(QPalette::Window).lightness() < 128;
    const QColor colour = VerdictColour(verdict_, dark);
    palette.setColor(QPalette::WindowText, colour);
    // The icon is a quarter taller than a line of the label: a font height of 16 gives a side of
    // 20.
    const int side = static_cast<int>(std::lround(LabelVerdict->fontMetrics().height() * 1.25));
    LabelVerdictIcon->setPixmap(VerdictIcon(verdict_, colour, side, devicePixelRatioF()));
    LabelVerdictIcon->setAccessibleName(LabelVerdict->text());
  } else {
    LabelVerdictIcon->clear();
    LabelVerdictIcon->setAccessibleName(QString());
  }
  LabelVerdict->setPalette(palette);
}

void LessonWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The verdict's colour is set by hand and its icon is a finished pixmap, so neither follows a
  // new theme or font by itself. Setting the label's palette sends the event to the label, not to
  // this window, so this does not call itself again.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    PaintVerdict();
  }
}

void LessonWindow::SolutionClick() {
  const LessonQuestion* question = QuestionShown();
  if (!question) return;
  // Looking at the solution after a right answer leaves the step's record as it is; before one, it
  // is marked and stored at once.
  if (!progress_.Correct.contains(progress_.Step)) {
    progress_.SolutionsShown.insert(progress_.Step);
    Keep();
  }
  LabelSolution->setText(Text(question->Solution));
}

bool LessonWindow::SaveSummaryClick() {
  const QString fileName =
      AskSaveFileName(this, QStringLiteral("Save summary"),
                      QStringLiteral("Text file (*.txt);;PDF document (*.pdf)"),
                      SuggestedFileName(Text(lesson_.Title) + QStringLiteral(" summary"),
                                        QStringLiteral("lesson"), QStringLiteral("txt")));
  // An empty name means that no file was chosen, which ends the save without a message.
  if (fileName.isEmpty()) return false;
  return SaveSummary(fileName);
}

bool LessonWindow::SaveSummary(const QString& fileName) {
  const QString text = LessonSummaryText(lesson_, Summary());
  // The name's ending alone picks the format: "summary.PDF" gives a PDF, and any other ending
  // gives plain text in UTF-8.
  if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    return ReportWrite(WriteFileSafely(ToFilePath(fileName), text.toStdString()));
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  QTextDocument document;
  document.setPlainText(text);
  document.print(&printer);
  // QTextDocument::print() returns nothing, so failure is read from the printer's state and from
  // whether the file exists afterwards.
  if (printer.printerState() == QPrinter::Error || !QFileInfo::exists(fileName)) {
    ShowMessage(QStringLiteral("Cannot write \"%1\".").arg(fileName));
    return false;
  }
  return true;
}

void LessonWindow::PrintSummaryClick() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Print summary"));
  if (dialog.exec() != QDialog::Accepted) return;
  // Prints the document on the summary page, so it holds the text ShowSummary last put there,
  // while SaveSummary composes its text anew.
  TextSummary->document()->print(&printer);
}

void LessonWindow::Keep() { KeepLessonProgress(progressKey_, progress_); }

void LessonWindow::closeEvent(QCloseEvent* event) {
  // Frees the controls the last step locked, which would otherwise stay locked with no lesson
  // open. Progress needs no saving here, as it is stored at each change; the settings stay as they
  // are.
  window_.LockSettings({});
  event->accept();
}

}  // namespace trelvane
