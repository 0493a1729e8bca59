// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's guide (docs/guide.md) as F1 shows it: the help window draws every heading,
// paragraph, list item, table cell and line of code of its Markdown source (nothing swallowed by
// the Markdown reader), its contents lead to every section, its pictures are built in, every
// window's F1 opens it at a section that exists, the launcher's tooltip names the context menu,
// and the command-line examples of the guide and of the README work.
#include "common/ui/chart_export.h"
#include "common/ui/chart_window.h"
#include "common/ui/help_window.h"
#include "common/window/lesson_window.h"
#include "export_test_support.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/command_line.h"
#include "shell/exercise_opening.h"
#include "shell/launcher_window.h"
#include "shell/start_up.h"
#include "tests/core/temp_folder.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace trelvane::testing {
namespace {

// The guide as built into the program, the very text the help window reads.
QString GuideMarkdown() {
  QFile file(QStringLiteral(":/help/docs/guide.md"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

QString SourceFileText(const char* path) {
  QFile file(QDir(QStringLiteral(TRELVANE_SOURCE_DIR)).filePath(QString::fromLatin1(path)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return QString::fromUtf8(file.readAll());
}

// ---- What a reader must see of a Markdown text ----
//
// The Markdown source is cut into the pieces a reader shows as text: headings, paragraphs, list
// items, table cells and the lines of code blocks. Their markup is stripped as a reader strips
// it, with the few rules the guide uses; anything else is left as written, so that a construct
// the reader would take for markup (an HTML tag, say) keeps its text here and is then missed in
// the rendered document.

// A piece of text and the line of the source it starts on.
struct GuidePiece {
  int Line = 0;
  QString Text;
};

// The text of inline Markdown as a reader shows it: a code span's text as written; elsewhere a
// picture has no text, a link shows its text, "**" (strong) and a backslash before punctuation
// (an escape) are not shown. Runs of white space are one space, as the rendered text is compared
// so too.
QString GuideShownText(const QString& markdown) {
  static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\([^)]*\))"));
  static const QRegularExpression link(QStringLiteral(R"(\[([^\]]*)\]\([^)]*\))"));
  static const QRegularExpression escape(QStringLiteral(R"(\\([!-/:-@\[-`{-~]))"));
  // Split at the backticks: the even parts are text, the odd ones code spans.
  const QStringList parts = markdown.split(QLatin1Char('`'));
  QString shown;
  for (int i = 0; i < parts.size(); ++i) {
    QString part = parts[i];
    if (i % 2 == 0) {
      part.remove(picture);
      part.replace(link, QStringLiteral("\\1"));
      part.remove(QStringLiteral("**"));
      part.replace(escape, QStringLiteral("\\1"));
    }
    shown += part;
  }
  return shown.simplified();
}

// The pieces of a Markdown text, read line by line: a fence of three backticks opens and closes a
// code block, each of whose lines is a piece as written; a blank line ends a paragraph or list
// item; a line starting with "#" is a heading; a line starting with "|" a table row, each cell a
// piece (the row of dashes under the header has none); "- " or "1. " starts a list item; any
// other line goes on the paragraph or item before it. The guide writes its lists with those
// markers only, so a line the reader takes for another kind of list item (a wrapped line that
// starts with "+ ", as "Pe = the first" once ended a line of the README and "+ the second x the
// third" began the next) breaks its paragraph in the rendered document and is found missing.
std::vector<GuidePiece> GuidePieces(const QString& markdown) {
  static const QRegularExpression listItem(QStringLiteral(R"(^(- |\d+\. ))"));
  static const QRegularExpression tableRule(QStringLiteral(R"(^\|[-| :]+\|$)"));
  std::vector<GuidePiece> pieces;
  GuidePiece open;  // the paragraph or list item being read
  const auto add = [&pieces](int line, const QString& text) {
    if (!text.isEmpty()) pieces.push_back({line, text});
  };
  const auto close = [&] {
    add(open.Line, GuideShownText(open.Text));
    open = {};
  };
  bool inCode = false;
  const QStringList lines = markdown.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const int line = i + 1;
    const QString text = lines[i].trimmed();
    if (text.startsWith(QStringLiteral("```"))) {
      close();
      inCode = !inCode;
    } else if (inCode) {
      add(line, text.simplified());
    } else if (text.isEmpty()) {
      close();
    } else if (text.startsWith(QLatin1Char('#'))) {
      close();
      add(line, GuideShownText(text.section(QLatin1Char(' '), 1)));
    } else if (text.startsWith(QLatin1Char('|'))) {
      close();
      if (tableRule.match(text).hasMatch()) continue;
      const QStringList cells = text.mid(1, text.size() - 2).split(QLatin1Char('|'));
      for (const QString& cell : cells) add(line, GuideShownText(cell));
    } else if (const QRegularExpressionMatch item = listItem.match(text); item.hasMatch()) {
      close();
      open = {line, text.mid(item.capturedLength())};
    } else {
      if (open.Text.isEmpty()) open.Line = line;
      open.Text += QLatin1Char(' ') + text;
    }
  }
  close();
  return pieces;
}

// The pieces of `markdown` whose text `document` does not show.
std::vector<GuidePiece> MissingPieces(const QString& markdown, const QTextDocument& document) {
  const QString shown = document.toPlainText().simplified();
  std::vector<GuidePiece> missing;
  for (const GuidePiece& piece : GuidePieces(markdown)) {
    if (!shown.contains(piece.Text)) missing.push_back(piece);
  }
  return missing;
}

std::string Listed(const std::vector<GuidePiece>& pieces) {
  std::string list;
  for (const GuidePiece& piece : pieces) {
    list += "line " + std::to_string(piece.Line) + ": " + piece.Text.toStdString() + "\n";
  }
  return list;
}

// What `markdown` shows once drawn as the help window draws the guide.
std::vector<GuidePiece> MissingOnceRendered(const QString& markdown) {
  QTextDocument document;
  HelpWindow::Render(document, markdown);
  return MissingPieces(markdown, document);
}

// The guide outside its code blocks and code spans: the text the reader parses as Markdown.
QString GuideProse(const QString& markdown) {
  static const QRegularExpression codeBlock(QStringLiteral("```[^`]*```"));
  static const QRegularExpression codeSpan(QStringLiteral("`[^`\n]*`"));
  QString prose = markdown;
  prose.remove(codeBlock);
  prose.remove(codeSpan);
  return prose;
}

// ---- The guide in the help window ----

// The help window draws every piece of text of the guide.
TEST(UserGuide, HelpWindowShowsEveryTextOfTheGuide) {
  const QString guide = GuideMarkdown();
  const HelpWindow help(nullptr);
  const std::vector<GuidePiece> pieces = GuidePieces(guide);
  EXPECT_GT(pieces.size(), 300U);  // the reading above found the guide's pieces
  const std::vector<GuidePiece> missing = MissingPieces(guide, *help.Browser->document());
  EXPECT_TRUE(missing.empty()) << "not in the help window:\n" << Listed(missing);
}

// The comparison catches what the Markdown reader swallows: the Histogram section once read
// "chi-square = <value> , p = <value>", whose first "<value>" the reader took for an HTML tag,
// dropping the text from there on. The same text without angle brackets is found whole, and the
// markup the guide uses is stripped as the reader strips it.
TEST(UserGuide, TheComparisonFindsTextSwallowedAsATag) {
  const QString swallowed = QStringLiteral(
      "Under the chart, \"chi-square = <value> , p = <value>\" is Pearson's test of the\n"
      "counts against the exact law.\n");
  const std::vector<GuidePiece> missing = MissingOnceRendered(swallowed);
  ASSERT_EQ(missing.size(), 1U) << Listed(missing);
  EXPECT_EQ(missing[0].Line, 1);

  const QString whole = QStringLiteral(
      "# A heading with `code`\n\n"
      "Under the chart, \"chi-square = X , p = Y\" is **Pearson's** test of the\n"
      "counts against the [exact law](#a-heading-with-code), Q(x) = ½ erfc(x/√2).\n\n"
      "![A picture](screenshots/launcher.png)\n\n"
      "- a list item that goes on\n  on the next line\n"
      "1. a numbered item\n\n"
      "| Symbol | Meaning |\n|---|---|\n| σ | the deviation, `Std` |\n\n"
      "```\ntrelvane --curve a.trelvane --csv pe.csv\n```\n");
  EXPECT_EQ(GuidePieces(whole).size(), 9U) << Listed(GuidePieces(whole));
  EXPECT_TRUE(MissingOnceRendered(whole).empty()) << Listed(MissingOnceRendered(whole));
}

// Nothing in the guide's prose can be taken for HTML or LaTeX by GitHub or by Qt's reader: no
// angle brackets, no dollar signs, no backslashes; its formulas are written in Unicode.
TEST(UserGuide, GuideHasNoTagsOrLatex) {
  const QString guide = GuideMarkdown();
  const QString prose = GuideProse(guide);
  for (const QChar c : {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('$'), QLatin1Char('\\')}) {
    EXPECT_FALSE(prose.contains(c)) << "the guide's prose holds " << QString(c).toStdString();
  }
  for (const QString& formula :
       {QStringLiteral("Q(x) = P(Z ≥ x) = ½ erfc(x/√2)"), QStringLiteral("Φ(x) = 1 − Q(x)"),
        QStringLiteral("SNR = 20 log₁₀(A/σ) dB")}) {
    EXPECT_TRUE(guide.contains(formula)) << formula.toStdString();
  }
}

// Whether the heading `heading` stands at the top of the view, or lower in it when the view is
// scrolled to its end (the last sections are too short to reach the top).
bool GuideHeadingInView(const QTextBrowser& browser, const QString& heading) {
  const QTextDocument& document = *browser.document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || block.text() != heading) continue;
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    const QScrollBar& bar = *browser.verticalScrollBar();
    if (std::abs(top - bar.value()) <= 1) return true;
    return bar.value() == bar.maximum() && top >= bar.value() &&
           top < bar.value() + browser.viewport()->height();
  }
  return false;
}

// The headings of the guide's document, by level.
QStringList GuideHeadings(const QTextDocument& document, int level) {
  QStringList headings;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == level) headings << block.text();
  }
  return headings;
}

// Every entry of the contents leads to its section, by GitHub's anchor of the heading, and every
// section is listed; the help window's F1 goes back to the contents.
TEST(UserGuide, ContentsLeadToEverySection) {
  const QString guide = GuideMarkdown();
  HelpWindow help(nullptr);
  ASSERT_TRUE(help.ShowSection(QStringLiteral("Contents")));
  QApplication::setActiveWindow(&help);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  const QTextDocument& document = *help.Browser->document();

  // The contents: the list items after "## Contents", each a link to an anchor.
  const QString contents = guide.section(QStringLiteral("## Contents\n"), 1).section("\n## ", 0, 0);
  static const QRegularExpression entry(QStringLiteral(R"(^- \[([^\]]+)\]\(#([^)]+)\)$)"),
                                        QRegularExpression::MultilineOption);
  QStringList listed;
  for (auto it = entry.globalMatch(contents); it.hasNext();) {
    const QRegularExpressionMatch link = it.next();
    const QString title = link.captured(1);
    const QString anchor = link.captured(2);
    SCOPED_TRACE(anchor.toStdString());
    listed << title;
    EXPECT_EQ(HelpWindow::AnchorOf(title), anchor);
    help.ShowSection(QStringLiteral("Contents"));
    emit help.Browser->anchorClicked(QUrl(QLatin1Char('#') + anchor));
    EXPECT_TRUE(GuideHeadingInView(*help.Browser, title));
  }
  QStringList sections = GuideHeadings(document, 2);
  sections.removeAll(QStringLiteral("Contents"));
  EXPECT_EQ(listed, sections);
  // No two headings share an anchor, so that each link has one place to go.
  QStringList anchors;
  for (int level = 1; level <= 6; ++level) {
    for (const QString& heading : GuideHeadings(document, level)) {
      anchors << HelpWindow::AnchorOf(heading);
    }
  }
  EXPECT_EQ(anchors.removeDuplicates(), 0);
  // The links inside the sections lead to headings too.
  static const QRegularExpression anyLink(QStringLiteral(R"(\]\(#([^)]+)\))"));
  for (auto it = anyLink.globalMatch(guide); it.hasNext();) {
    EXPECT_TRUE(anchors.contains(it.next().captured(1)));
  }

  // F1 in the help window: back to the contents.
  help.Browser->verticalScrollBar()->setValue(help.Browser->verticalScrollBar()->maximum());
  help.Browser->setFocus();
  QTest::keyClick(help.Browser, Qt::Key_F1);
  EXPECT_TRUE(GuideHeadingInView(*help.Browser, QStringLiteral("Contents")));
  EXPECT_EQ(help.findChild<HelpWindow*>(), nullptr);  // the same window, not one of its own
}

// Every picture the guide names is built into the program, where the help window finds it.
TEST(UserGuide, EveryPictureIsBuiltIn) {
  const QString guide = GuideMarkdown();
  const HelpWindow help(nullptr);
  static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
  int pictures = 0;
  for (auto it = picture.globalMatch(guide); it.hasNext(); ++pictures) {
    const QString path = it.next().captured(1);
    const QVariant image = help.Browser->loadResource(QTextDocument::ImageResource, QUrl(path));
    EXPECT_FALSE(image.toByteArray().isEmpty()) << path.toStdString();
    // The same picture in the sources, beside the guide, as GitHub shows it.
    EXPECT_TRUE(QFile::exists(QDir(QStringLiteral(TRELVANE_SOURCE_DIR)).filePath("docs/" + path)))
        << path.toStdString();
  }
  EXPECT_GE(pictures, 10);
}

// The guide built into the program is the one in the sources.
TEST(UserGuide, BuiltInGuideIsTheSourcesOne) {
  EXPECT_EQ(GuideMarkdown(), SourceFileText("docs/guide.md"));
}

// ---- F1 in every window ----

// The heading of `help`'s guide that begins with `start`.
QString GuideHeadingStarting(const HelpWindow& help, const QString& start) {
  const QTextDocument& document = *help.Browser->document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0 && block.text().startsWith(start)) {
      return block.text();
    }
  }
  return {};
}

// Each page of each project's window has its section, which F1 there opens (WindowKeys tests
// the key on every page).
template <typename Form>
void ExpectSectionOfEveryPage() {
  Form form;
  const HelpWindow help(nullptr);
  for (int page = 0; page < form.PageControl1->count(); ++page) {
    form.PageControl1->setCurrentIndex(page);
    SCOPED_TRACE(form.HelpSection().toStdString());
    EXPECT_TRUE(form.HelpSection().startsWith(QStringLiteral("The ")));
    EXPECT_FALSE(GuideHeadingStarting(help, form.HelpSection() + QStringLiteral(": ")).isEmpty());
  }
}

TEST(UserGuide, EveryPageHasItsSection) {
  ExpectSectionOfEveryPage<TForm1>();
  ExpectSectionOfEveryPage<TForm2>();
}

// Presses F1 in an active `window` and answers whether `owner`'s help window then shows the
// section that begins with `section`.
void ExpectF1Section(QWidget& window, QWidget& owner, const QString& section) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::activeWindow(), &window);
  QTest::keyClick(&window, Qt::Key_F1);
  auto* help = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  const QString heading = GuideHeadingStarting(*help, section);
  ASSERT_FALSE(heading.isEmpty()) << section.toStdString();
  EXPECT_TRUE(GuideHeadingInView(*help->Browser, heading)) << heading.toStdString();
  help->close();
}

void ExpectLauncherLeadsToItsMenuAndGuide();

// F1 on the launcher opens the guide at the launcher's section, in the launcher's own help
// window; the launcher's tooltip, shown over its buttons too, names its context menu and F1.
TEST(UserGuide, LauncherNamesItsContextMenuAndOpensTheGuide) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    ExpectLauncherLeadsToItsMenuAndGuide();
  }
}

void ExpectLauncherLeadsToItsMenuAndGuide() {
  TMainForm launcher;
  for (const char* words : {"Right-click", "Menu key", "Shift+F10", "lessons", "exercise files",
                            "options", "F1", "guide"}) {
    EXPECT_TRUE(launcher.toolTip().contains(QString::fromLatin1(words))) << words;
  }
  launcher.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&launcher));
  for (QToolButton* button :
       {launcher.SpeedBtnClose, launcher.SpeedBtnProject1, launcher.SpeedBtnProject2}) {
    const QPoint at = button->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &hover);
    EXPECT_EQ(QToolTip::text(), launcher.toolTip()) << button->text().toStdString();
    QToolTip::hideText();
  }
  // The layout is the launcher's own: three buttons, no other control.
  EXPECT_EQ(launcher.findChildren<QToolButton*>().size(), 3);
  ExpectF1Section(launcher, launcher, QStringLiteral("The launcher"));
}

// F1 in a lesson window opens the guide's lessons, and in a chart opened large its charts, each
// in the help window of the exercise window they belong to.
void ExpectLessonAndChartSections();

TEST(UserGuide, LessonAndChartWindowsOpenTheirSections) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    ExpectLessonAndChartSections();
  }
}

void ExpectLessonAndChartSections() {
  QString message;
  const std::unique_ptr<ExerciseWindow> window = OpenExerciseWindow(
      QDir(QStringLiteral(TRELVANE_LESSONS_DIR)).filePath("01-snr-and-densities.trelvane"),
      message);
  ASSERT_NE(window, nullptr) << message.toStdString();
  // The exercise window shows its lesson window beside it; both are shown and the exercise
  // window's activation is over before the lesson window is made the active one.
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_NE(window->LessonShown(), nullptr);
  ExpectF1Section(*window->LessonShown(), *window, QStringLiteral("Lessons"));

  QAction* open = MenuAction(*window->TabSheet4->CurveChart, kOpenInWindowText);
  ASSERT_NE(open, nullptr);
  open->trigger();
  QWidget* chartWindow = ChartWindow::Of(*window->TabSheet4->CurveChart);
  ASSERT_NE(chartWindow, nullptr);
  ExpectF1Section(*chartWindow, *window, QStringLiteral("Charts"));
  EXPECT_EQ(window->Help(), window->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly));
}

// ---- The command line as the guide and the README give it ----

// A command's words as main() receives them: Argv points into Texts.
struct GuideArguments {
  explicit GuideArguments(const QStringList& words) {
    Texts.reserve(static_cast<std::size_t>(words.size()));
    for (const QString& word : words) Texts.push_back(word.toStdString());
    Argv.reserve(Texts.size());
    for (std::string& text : Texts) Argv.push_back(text.data());
  }
  int Count() const { return static_cast<int>(Argv.size()); }
  std::vector<std::string> Texts;
  std::vector<char*> Argv;
};

// Reads a command line as the program is started with it.
CommandLine GuideCommandLine(const QStringList& arguments) {
  GuideArguments command(QStringList{QStringLiteral("trelvane")} + arguments);
  return ReadCommandLine(command.Count(), command.Argv.data());
}

// Every message the guide quotes for a refused option is the program's, word for word.
TEST(UserGuide, CommandLineMessagesAreTheProgramsOwn) {
  const QString guide = GuideMarkdown();
  const QStringList refused[] = {
      {"--curve", "a.trelvane"},
      {"--csv", "out.csv"},
      {"--curve", "a.trelvane", "--csv", "out.csv", "b.trelvane"},
      {"--curve", "a.trelvane", "--csv", "out.csv", "--method", "fast"},
      {"--curve", "a.trelvane", "--csv", "out.csv", "--snr", "0:12"},
      {"--curve", "a.trelvane", "--csv", "out.csv", "--pulses", "0"},
      {"--curve", "a.trelvane", "--csv", "out.csv", "--seed", "x"},
      {"--curve", "a.trelvane", "--csv", "out.csv", "--threads", "0"},
  };
  for (const QStringList& arguments : refused) {
    const CommandLine line = GuideCommandLine(arguments);
    ASSERT_EQ(line.ExitCode.value_or(0), 1) << arguments.join(' ').toStdString();
    const QStringList message = line.Error.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(message.size(), 2);
    EXPECT_TRUE(guide.contains(QLatin1Char('"') + message[0] + QLatin1Char('"')))
        << message[0].toStdString();
    EXPECT_TRUE(guide.contains(QLatin1Char('"') + message[1] + QLatin1Char('"')))
        << message[1].toStdString();
  }
}

// The first command of `text` that starts with `start`, with the lines it goes on to (each line
// but its last ending in " \\", as a shell reads them), cut into its words.
QStringList CommandStarting(const QString& text, const QString& start) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (!lines[i].startsWith(start)) continue;
    QString command = lines[i];
    while (command.endsWith(QStringLiteral(" \\")) && ++i < lines.size()) {
      command.chop(1);
      command += lines[i];
    }
    return command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }
  ADD_FAILURE() << "no line starts with " << start.toStdString();
  return {};
}

// Runs a command as the program runs it, from the root of the sources (where the README's
// commands are typed), with its --csv file put in `folder`; answers the file written.
QByteArray RunGuideCommand(QStringList words, const std::filesystem::path& folder) {
  const int csv = static_cast<int>(words.indexOf(QStringLiteral("--csv")));
  EXPECT_GT(csv, 0);
  if (csv <= 0 || csv + 1 >= words.size()) return {};
  const QString out = QString::fromStdString((folder / "pe.csv").string());
  words[csv + 1] = out;
  GuideArguments command(words);
  const QString before = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(TRELVANE_SOURCE_DIR));
  const int status = RunTrelvane(command.Count(), command.Argv.data());
  QDir::setCurrent(before);
  EXPECT_EQ(status, 0) << words.join(' ').toStdString();
  QFile file(out);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray written = file.readAll();
  file.close();
  QFile::remove(out);
  return written;
}

// The README's curve example runs after the README's own commands (scripts/start.sh builds
// build/shell/trelvane), from the root of the sources; the guide's, for a program installed from
// the package, runs the same lesson from /usr/share/trelvane/lessons and writes the same file.
TEST(UserGuide, CommandLineExamplesRun) {
  const TempFolder folder;
  const QStringList readme = CommandStarting(SourceFileText("README.md"),
                                             QStringLiteral("./build/shell/trelvane --curve "));
  ASSERT_FALSE(readme.isEmpty());
  const QString lesson = readme.at(readme.indexOf(QStringLiteral("--curve")) + 1);
  EXPECT_TRUE(QFile::exists(QDir(QStringLiteral(TRELVANE_SOURCE_DIR)).filePath(lesson)));
  const QByteArray fromReadme = RunGuideCommand(readme, folder.Path());
  EXPECT_GT(fromReadme.count('\n'), 20);

  const QString installed = QStringLiteral("/usr/share/trelvane/lessons/");
  QStringList guide =
      CommandStarting(GuideMarkdown(), QStringLiteral("trelvane --curve ") + installed);
  ASSERT_FALSE(guide.isEmpty());
  for (QString& word : guide) word.replace(installed, QStringLiteral("lessons/"));
  EXPECT_EQ(RunGuideCommand(guide, folder.Path()), fromReadme);
}

}  // namespace
}  // namespace trelvane::testing
