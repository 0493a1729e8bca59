// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object's last resort: an exception that escapes an event handler is shown
// through the message seam, and the event loop, the application and every window go on.
#include "common/ui/guarded_application.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

using trelvane::GuardedApplication;
using trelvane::testing::MessageRecorder;

namespace {

// A posted event that runs an action when it arrives.
class ActionEvent : public QEvent {
 public:
  static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::registerEventType());
  explicit ActionEvent(std::function<void()> action) : QEvent(kType), action_(std::move(action)) {}
  void Run() const { action_(); }

 private:
  std::function<void()> action_;
};

// A window whose event handler runs the actions posted to it.
class ActingWindow : public QWidget {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == ActionEvent::kType) {
      static_cast<ActionEvent*>(event)->Run();
      return true;
    }
    return QWidget::event(event);
  }
};

// Under LeakSanitizer, allocations made while this lives are not reported as leaks.
#if defined(__SANITIZE_ADDRESS__)
using LeaksIgnored = __lsan::ScopedDisabler;
#else
struct LeaksIgnored {};
#endif

struct Raised {
  const char* Name;
  std::function<void()> Raise;
  QString Message;
};

std::vector<Raised> RaisedCases() {
  return {
      {"bad_alloc", [] { throw std::bad_alloc(); }, "Out of memory"},
      {"bad_array_new_length", [] { throw std::bad_array_new_length(); }, "Out of memory"},
      {"runtime_error", [] { throw std::runtime_error("Pulse train too long"); },
       "Pulse train too long"},
      {"logic_error", [] { throw std::out_of_range("vector::at"); }, "vector::at"},
      {"not an exception", [] { throw 42; }, "Unknown error"},
  };
}

TEST(GuardedApplication, IsTheApplicationOfTheRun) {
  EXPECT_NE(qobject_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
}

// A click whose handler throws: the message is shown once, the button is released and clicks
// again, and the other window stays open.
TEST(GuardedApplication, ClickHandlerThatThrowsLeavesEveryWindowWorking) {
  // Qt's own frames between the click handler and the application's notify() are unwound
  // without their destructors (Qt is built without exception support), so each exception leaks
  // the few small objects they held, some of them the button's: the known price of the last
  // resort, which the leak checker ignores in this test alone. Memory errors are still checked.
  [[maybe_unused]] const LeaksIgnored leaksIgnored;
  MessageRecorder messages;
  QPointer<QWidget> other = new QWidget();
  other->show();
  QPushButton button(QStringLiteral("Throw"));
  button.show();
  std::function<void()> onClick;
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    onClick();
  });
  QCoreApplication* const application = QCoreApplication::instance();

  QStringList expected;
  for (const Raised& raised : RaisedCases()) {
    SCOPED_TRACE(raised.Name);
    onClick = raised.Raise;
    QTest::mouseClick(&button, Qt::LeftButton);
    expected.append(raised.Message);
    EXPECT_EQ(messages.Messages(), expected);
    EXPECT_FALSE(button.isDown());
    EXPECT_TRUE(button.isVisible());
    ASSERT_FALSE(other.isNull());
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(QCoreApplication::instance(), application);
  }
  onClick = [] {};
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 6);
  EXPECT_EQ(messages.Messages(), expected);  // a handler that does not throw shows nothing
  delete other.data();
}

// Events that throw, posted to a window and delivered by the running event loop: each shows its
// message, the loop delivers the next one in order and ends only when told to.
TEST(GuardedApplication, EventLoopGoesOnAfterEveryException) {
  MessageRecorder messages;
  ActingWindow window;
  window.show();
  QWidget other;
  other.show();
  QEventLoop loop;
  std::vector<int> ran;
  const std::vector<Raised> cases = RaisedCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    QCoreApplication::postEvent(&window, new ActionEvent([&ran, &cases, i] {
      ran.push_back(static_cast<int>(i));
      cases[i].Raise();
    }));
  }
  QCoreApplication::postEvent(&window, new ActionEvent([&] {
    ran.push_back(-1);
    loop.exit(7);
  }));
  QTimer::singleShot(10000, &loop, [&loop] { loop.exit(3); });  // a stuck loop fails, not hangs

  EXPECT_EQ(loop.exec(), 7);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, -1}));
  QStringList expected;
  for (const Raised& raised : cases) expected.append(raised.Message);
  EXPECT_EQ(messages.Messages(), expected);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(other.isVisible());
}

}  // namespace
