// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display size: the factor start-up hands Qt for the size kept in the user's store, and the
// launcher saying when a size it keeps takes effect.
#include "common/ui/user_options.h"
#include "shell/display_size.h"
#include "shell/launcher_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>

#include <optional>

namespace trelvane::testing {
namespace {

constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";

// Sets an environment variable for the test's duration and restores it afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
    if (value.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
  ~ScopedEnvironment() {
    if (wasSet_) {
      qputenv(name_, before_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool wasSet_;
  QByteArray before_;
};

// Keeps `percent` as the display size in the test run's own store.
void KeepDisplaySize(int percent) {
  UserOptions options = LoadUserOptions();
  options.DisplaySizePercent = percent;
  ASSERT_TRUE(SaveUserOptions(options));
}

TEST(DisplaySize, ScaleFactorForTheKeptSizeUnlessTheEnvironmentSetsOne) {
  struct Case {
    int Percent;
    const char* Environment;
    std::optional<QByteArray> Factor;
  };
  const Case cases[] = {
      {100, "", std::nullopt},  // the normal size sets nothing
      {125, "", "1.25"},
      {150, "", "1.5"},
      {200, "", "2"},
      {150, "3", std::nullopt},  // the user's environment wins
      {100, "1.5", std::nullopt},
      {200, "0.75", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Percent << " % with \"" << c.Environment << "\"");
    EXPECT_EQ(ScaleFactorFor(c.Percent, c.Environment), c.Factor);
  }
}

// What start-up does before it creates the application object: the kept size reaches the
// environment Qt reads, unless that already names a factor.
TEST(DisplaySize, StartUpHandsTheKeptSizeToQt) {
  const int kept = LoadUserOptions().DisplaySizePercent;
  struct Case {
    int Kept;
    QByteArray Environment;  // null: unset
    QByteArray Expected;     // null: left unset
  };
  const Case cases[] = {
      {150, QByteArray(), "1.5"},
      {200, QByteArray(), "2"},
      {100, QByteArray(), QByteArray()},
      {150, "3", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kept);
    KeepDisplaySize(c.Kept);
    const ScopedEnvironment environment(kScaleFactorVariable, c.Environment);
    ApplyKeptDisplaySize();
    EXPECT_EQ(qEnvironmentVariableIsSet(kScaleFactorVariable), !c.Expected.isNull());
    EXPECT_EQ(qgetenv(kScaleFactorVariable), c.Expected);
  }
  KeepDisplaySize(kept);
}

// Choosing a size other than the one this run started with says when it applies; choosing the
// one in effect says nothing.
TEST(DisplaySize, LauncherSaysTheNewSizeTakesEffectAtTheNextStart) {
  KeepDisplaySize(100);
  MessageRecorder messages;
  {
    TMainForm launcher;
    launcher.DisplaySizeActions[2]->trigger();  // 150 %
    launcher.DisplaySizeActions[0]->trigger();  // back to the size in effect
    launcher.DisplaySizeActions[3]->trigger();  // 200 %
    EXPECT_EQ(launcher.Options().DisplaySizePercent, 200);
  }
  EXPECT_EQ(messages.Messages(),
            QStringList({"The display size of 150 % takes effect the next time Trelvane starts.",
                         "The display size of 200 % takes effect the next time Trelvane starts."}));
  {
    TMainForm launcher;  // the next start: 200 % is in effect
    launcher.DisplaySizeActions[3]->trigger();
    launcher.DisplaySizeActions[1]->trigger();  // 125 %
  }
  EXPECT_EQ(messages.Messages().size(), 3);
  EXPECT_EQ(messages.Messages().back(),
            "The display size of 125 % takes effect the next time Trelvane starts.");
  KeepDisplaySize(100);
}

}  // namespace
}  // namespace trelvane::testing
