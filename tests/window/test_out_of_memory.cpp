// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Running out of memory at the start of a run, in both windows and from both buttons: the run
// ends with "Out of memory", releases what it allocated, and leaves every label, array and chart
// as it was; the window, and every other window, goes on working. Memory runs out through the
// allocation limit of the large arrays, which the tests set.
#include "common/core/large_buffer.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "simulation_test_support.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace trelvane::testing {
namespace {

constexpr std::size_t kMegabyte = 1000000;

// Caps the bytes the large arrays may hold for the lifetime of the object.
class ScopedLimit {
 public:
  explicit ScopedLimit(std::size_t bytes) { SetLargeBufferLimitForTesting(bytes); }
  ~ScopedLimit() { SetLargeBufferLimitForTesting(std::nullopt); }
};

// Everything a run may change that the user or a later run can see.
struct PageState {
  QStringList Labels;  // every label of the window, in creation order
  std::vector<double> Signal;
  std::vector<double> Received;
  std::vector<std::int32_t> Decisions;
  std::vector<std::int32_t> Reconstructed;
  std::vector<std::vector<double>> Shown;  // the Signal, Noise and Signal + Noise series
  std::vector<AxisRange> Ranges;           // the three charts' horizontal and vertical ranges
  bool GaugeHidden = true;
  bool operator==(const PageState&) const = default;
};

void PrintTo(const PageState& state, std::ostream* out) {
  *out << state.Signal.size() << " samples, labels " << state.Labels.join(" | ").toStdString();
}

template <class Form>
PageState StateOf(const Form& form) {
  PageState state;
  for (const QLabel* label : form.template findChildren<QLabel*>()) state.Labels << label->text();
  state.Signal = Plain(form.Signal);
  state.Received = Plain(form.Received);
  state.Decisions = Plain(form.Decisions);
  state.Reconstructed = Plain(form.Reconstructed);
  for (const SampleSeries* series : {form.BarSeries3, form.BarSeries1, form.BarSeries2}) {
    state.Shown.push_back(SeriesValues(*series));
  }
  for (const Chart* chart : ChartsOf(form)) {
    state.Ranges.push_back(Horizontal(*chart));
    state.Ranges.push_back(Vertical(*chart));
  }
  state.GaugeHidden = form.Gauge1->isHidden();
  return state;
}

template <class Form>
class OutOfMemory : public ::testing::Test {
 protected:
  ScopedSeed seed_;
  MessageRecorder messages_;

  // Clicks `button` and expects it to run out of memory: the message, nothing changed, and every
  // byte the click allocated released.
  void ExpectOutOfMemory(const Form& form, QPushButton* button) {
    const PageState before = StateOf(form);
    const std::size_t held = LargeBufferBytesHeld();
    const qsizetype shown = messages_.Messages().size();
    button->click();
    EXPECT_EQ(messages_.Messages().mid(shown), QStringList{"Out of memory"});
    EXPECT_EQ(LargeBufferBytesHeld(), held);
    EXPECT_EQ(StateOf(form), before);
  }
};

using Forms = ::testing::Types<TForm1, TForm2>;
TYPED_TEST_SUITE(OutOfMemory, Forms);

// Both buttons, in a window never run and in one that has drawn and decided a small train: with
// no byte to spare, at the page's defaults and at 5,000,000 samples; and with room for one large
// array but not for the next, so that the run allocates before it fails and must give the memory
// back. Afterwards, with memory again, the same click runs.
TYPED_TEST(OutOfMemory, AFailedAllocationChangesNothingAndTheWindowGoesOn) {
  struct Case {
    const char* Name;
    bool RunFirst;               // a Draw Signals and a Simulate at 10,000 samples before
    int Samples;                 // of the failing click
    std::size_t SpareMegabytes;  // the limit above the bytes held before the click
  };
  const Case cases[] = {{"never run, defaults", false, 10000, 0},
                        {"run, largest train", true, 5000000, 0},
                        {"run, room for one array", true, 5000000, 45},
                        {"never run, room for one array", false, 5000000, 45}};
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    const ScopedLocale scopedLocale(locale);
    for (const Case& c : cases) {
      for (const bool simulate : {false, true}) {
        SCOPED_TRACE(locale.name().toStdString() + ", " + c.Name +
                     (simulate ? ", Simulate" : ", Draw Signals"));
        TypeParam form;
        if (c.RunFirst) {
          form.CreateSignalsBtn->click();
          form.SimulationBtn->click();
          ASSERT_EQ(form.Signal.size(), 10000u);
        }
        form.SpinEditSamples->SetValue(c.Samples);
        QPushButton* button = simulate ? form.SimulationBtn : form.CreateSignalsBtn;
        {
          const ScopedLimit limit(LargeBufferBytesHeld() + c.SpareMegabytes * kMegabyte);
          this->ExpectOutOfMemory(form, button);
        }
        const qsizetype shown = this->messages_.Messages().size();
        button->click();
        EXPECT_EQ(this->messages_.Messages().size(), shown);
        EXPECT_EQ(form.Signal.size(), static_cast<std::size_t>(c.Samples));
        EXPECT_EQ(form.Decisions.size(), simulate     ? static_cast<std::size_t>(c.Samples / 5)
                                         : c.RunFirst ? 2000u
                                                      : 0u);
      }
    }
  }
}

// One window holds a drawn and decided train of 5,000,000 samples; a second window's Draw
// Signals and Simulate at the same size run out of memory. The second window stays empty, the
// first keeps its train, charts and labels, and can still draw and run, since its arrays keep
// their room; with memory again the second window runs too.
TYPED_TEST(OutOfMemory, ASecondWindowRunsOutWhileTheFirstHoldsTheLargestTrain) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scopedLocale(locale);
    const qsizetype start = this->messages_.Messages().size();
    TypeParam first;
    first.SpinEditSamples->SetValue(5000000);
    first.CreateSignalsBtn->click();
    first.SimulationBtn->click();
    ASSERT_EQ(this->messages_.Messages().size(), start);
    ASSERT_EQ(first.Signal.size(), 5000000u);
    const PageState firstBefore = StateOf(first);

    TypeParam second;
    second.SpinEditSamples->SetValue(5000000);
    {
      // Room for the second window's first array, not for all of them.
      const ScopedLimit limit(LargeBufferBytesHeld() + 60 * kMegabyte);
      this->ExpectOutOfMemory(second, second.CreateSignalsBtn);
      this->ExpectOutOfMemory(second, second.SimulationBtn);
      EXPECT_TRUE(second.Signal.empty());
      EXPECT_EQ(second.BarSeries2->Count(), 0);
      EXPECT_EQ(StateOf(first), firstBefore);

      const qsizetype shown = this->messages_.Messages().size();
      first.CreateSignalsBtn->click();
      first.SimulationBtn->click();
      EXPECT_EQ(this->messages_.Messages().size(), shown);
      EXPECT_EQ(first.BarSeries2->Count(), 5000000);
      EXPECT_EQ(first.Decisions.size(), 1000000u);
    }
    second.CreateSignalsBtn->click();
    second.SimulationBtn->click();
    EXPECT_EQ(this->messages_.Messages().mid(start),
              (QStringList{"Out of memory", "Out of memory"}));
    EXPECT_EQ(second.BarSeries2->Count(), 5000000);
    EXPECT_EQ(second.Decisions.size(), 1000000u);
  }
}

}  // namespace
}  // namespace trelvane::testing
