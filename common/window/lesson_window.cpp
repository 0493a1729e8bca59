// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/lesson_window.h"

#include "common/ui/locale_number.h"
#include "common/window/exercise_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace trelvane {

namespace {

QLabel* WrappedLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

void Embolden(QLabel& label) {
  QFont font = label.font();
  font.setBold(true);
  label.setFont(font);
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

LessonWindow::LessonWindow(ExerciseWindow& window, Lesson lesson, std::vector<Setting> start,
                           QString progressKey)
    : QWidget(&window, Qt::Window),
      window_(window),
      lesson_(std::move(lesson)),
      start_(std::move(start)),
      progressKey_(std::move(progressKey)) {
  Build();
  progress_ = ReadLessonProgress(progressKey_, static_cast<int>(lesson_.Steps.size()));
  ShowStep(progress_.Step);
}

void LessonWindow::Build() {
  setObjectName(QStringLiteral("LessonWindow"));
  setWindowTitle(QStringLiteral("Lesson: ") + Text(lesson_.Title));
  resize(420, 520);
  auto* layout = new QVBoxLayout(this);
  LabelTitle = WrappedLabel(this, QStringLiteral("LabelTitle"));
  LabelTitle->setText(Text(lesson_.Title));
  Embolden(*LabelTitle);
  LabelStep = new QLabel(this);
  LabelStep->setObjectName(QStringLiteral("LabelStep"));
  LabelText = WrappedLabel(this, QStringLiteral("LabelText"));
  LabelQuestion = WrappedLabel(this, QStringLiteral("LabelQuestion"));
  EditAnswer = new QLineEdit(this);
  EditAnswer->setObjectName(QStringLiteral("EditAnswer"));
  EditAnswer->setAccessibleName(QStringLiteral("Answer"));
  layout->addWidget(LabelTitle);
  layout->addWidget(LabelStep);
  layout->addWidget(LabelText);
  layout->addWidget(LabelQuestion);
  layout->addWidget(EditAnswer);
  choiceGroup_ = new QButtonGroup(this);
  for (int i = 0; i < kMaxLessonChoices; ++i) {
    auto* choice = new QRadioButton(this);
    choice->setObjectName(QStringLiteral("RadioChoice%1").arg(i));
    choiceGroup_->addButton(choice, i);
    RadioChoices.push_back(choice);
    layout->addWidget(choice);
  }
  auto* checkRow = new QHBoxLayout;
  ButtonCheck = Button(this, QStringLiteral("Check"), QStringLiteral("ButtonCheck"));
  ButtonSolution = Button(this, QStringLiteral("Show solution"), QStringLiteral("ButtonSolution"));
  checkRow->addWidget(ButtonCheck);
  checkRow->addWidget(ButtonSolution);
  checkRow->addStretch();
  layout->addLayout(checkRow);
  LabelVerdict = WrappedLabel(this, QStringLiteral("LabelVerdict"));
  Embolden(*LabelVerdict);
  LabelHint = WrappedLabel(this, QStringLiteral("LabelHint"));
  LabelSolution = WrappedLabel(this, QStringLiteral("LabelSolution"));
  layout->addWidget(LabelVerdict);
  layout->addWidget(LabelHint);
  layout->addWidget(LabelSolution);
  layout->addStretch();
  auto* stepRow = new QHBoxLayout;
  ButtonBack = Button(this, QStringLiteral("Back"), QStringLiteral("ButtonBack"));
  ButtonNext = Button(this, QStringLiteral("Next"), QStringLiteral("ButtonNext"));
  stepRow->addWidget(ButtonBack);
  stepRow->addStretch();
  stepRow->addWidget(ButtonNext);
  layout->addLayout(stepRow);

  connect(ButtonBack, &QPushButton::clicked, this, &LessonWindow::BackClick);
  connect(ButtonNext, &QPushButton::clicked, this, &LessonWindow::NextClick);
  connect(ButtonCheck, &QPushButton::clicked, this, &LessonWindow::CheckClick);
  connect(ButtonSolution, &QPushButton::clicked, this, &LessonWindow::SolutionClick);
  connect(EditAnswer, &QLineEdit::returnPressed, this, &LessonWindow::CheckClick);
}

void LessonWindow::ShowStep(int step) {
  const LessonStep& shown = lesson_.Steps.at(static_cast<std::size_t>(step));
  progress_.Step = step;
  window_.ApplySettings(start_);
  for (int earlier = 0; earlier <= step; ++earlier) {
    window_.ApplySettings(lesson_.Steps[static_cast<std::size_t>(earlier)].Settings);
  }
  window_.LockSettings(shown.Locks);
  const int steps = static_cast<int>(lesson_.Steps.size());
  LabelStep->setText(QStringLiteral("Step %1 of %2").arg(step + 1).arg(steps));
  LabelText->setText(Text(shown.Text));
  ButtonBack->setEnabled(step > 0);
  ButtonNext->setEnabled(step + 1 < steps);

  const LessonQuestion* question = shown.Question ? &*shown.Question : nullptr;
  LabelQuestion->setVisible(question != nullptr);
  LabelQuestion->setText(question ? Text(question->Text) : QString());
  EditAnswer->setVisible(question && question->Kind == QuestionKind::Number);
  const auto given = progress_.Answers.find(step);
  const QString answer = given != progress_.Answers.end() ? given->second : QString();
  EditAnswer->setText(question && question->Kind == QuestionKind::Number ? answer : QString());
  choiceGroup_->setExclusive(false);
  for (int i = 0; i < kMaxLessonChoices; ++i) {
    QRadioButton* choice = RadioChoices[static_cast<std::size_t>(i)];
    const bool used = question && question->Kind == QuestionKind::Choice &&
                      i < static_cast<int>(question->Choices.size());
    choice->setVisible(used);
    choice->setText(used ? Text(question->Choices[static_cast<std::size_t>(i)]) : QString());
    choice->setChecked(used && answer == QString::number(i));
  }
  choiceGroup_->setExclusive(true);
  ButtonCheck->setVisible(question != nullptr);
  ButtonSolution->setVisible(question && !question->Solution.empty());
  LabelVerdict->clear();
  LabelHint->clear();
  LabelSolution->clear();
  if (question && given != progress_.Answers.end()) ShowVerdict(progress_.Correct.count(step) > 0);
  Keep();
}

void LessonWindow::BackClick() {
  if (progress_.Step > 0) ShowStep(progress_.Step - 1);
}

void LessonWindow::NextClick() {
  if (progress_.Step + 1 < static_cast<int>(lesson_.Steps.size())) {
    ShowStep(progress_.Step + 1);
  }
}

QString LessonWindow::GivenAnswer() const {
  const LessonStep& step = lesson_.Steps.at(static_cast<std::size_t>(progress_.Step));
  if (!step.Question) return {};
  switch (step.Question->Kind) {
    case QuestionKind::Number:
      return EditAnswer->text();
    case QuestionKind::Choice:
      return choiceGroup_->checkedId() >= 0 ? QString::number(choiceGroup_->checkedId())
                                            : QString();
    case QuestionKind::Window: {
      const std::optional<double> now = window_.SettingNow(step.Question->Read);
      return now ? FloatToStr(*now) : QString();
    }
  }
  return {};
}

std::optional<bool> LessonWindow::Judge(const LessonQuestion& question, const QString& answer,
                                        QString& problem) const {
  switch (question.Kind) {
    case QuestionKind::Number: {
      const std::optional<double> given = StrToFloat(answer);
      if (!given) {
        problem = InvalidFloatMessage(answer);
        return std::nullopt;
      }
      return IsWithin(*given, question.Answer, question.Within);
    }
    case QuestionKind::Choice:
      if (answer.isEmpty()) {
        problem = QStringLiteral("Pick one of the answers first.");
        return std::nullopt;
      }
      return answer == QString::number(question.RightChoice);
    case QuestionKind::Window: {
      const std::optional<double> given = window_.SettingNow(question.Read);
      const std::optional<double> right =
          question.AnswerIsBestThreshold ? window_.ExactBestThreshold() : question.Answer;
      if (!given) {
        problem =
            QStringLiteral("The window's \"%1\" does not hold a number.").arg(Text(question.Read));
        return std::nullopt;
      }
      return right && IsWithin(*given, *right, question.Within);
    }
  }
  return std::nullopt;
}

void LessonWindow::CheckClick() {
  const LessonStep& step = lesson_.Steps.at(static_cast<std::size_t>(progress_.Step));
  if (!step.Question) return;
  const QString answer = GivenAnswer();
  QString problem;
  const std::optional<bool> right = Judge(*step.Question, answer, problem);
  if (!right) {
    LabelVerdict->setText(problem);
    LabelHint->clear();
    return;
  }
  progress_.Answers[progress_.Step] = answer;
  if (*right) {
    progress_.Correct.insert(progress_.Step);
  } else {
    progress_.Correct.erase(progress_.Step);
  }
  ShowVerdict(*right);
  Keep();
}

void LessonWindow::ShowVerdict(bool right) {
  const LessonQuestion& question =
      *lesson_.Steps.at(static_cast<std::size_t>(progress_.Step)).Question;
  LabelVerdict->setText(right ? QStringLiteral("Correct") : QStringLiteral("Not yet"));
  LabelHint->setText(right ? QString() : Text(question.Hint));
}

void LessonWindow::SolutionClick() {
  const LessonStep& step = lesson_.Steps.at(static_cast<std::size_t>(progress_.Step));
  if (step.Question) LabelSolution->setText(Text(step.Question->Solution));
}

void LessonWindow::Keep() { KeepLessonProgress(progressKey_, progress_); }

void LessonWindow::closeEvent(QCloseEvent* event) {
  window_.LockSettings({});
  event->accept();
}

}  // namespace trelvane
