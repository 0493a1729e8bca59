// The Project #1 window's Simulation page: options, drawing, zoom, decisions and the gauge.
#include "common/random_generator.h"
#include "project_one/main_unit.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <vector>

// Failures print texts as text. Global, where argument-dependent lookup finds it for QString.
static void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

using trelvane::Chart;
using trelvane::SpinEdit;
using trelvane::testing::CommaLocale;
using trelvane::testing::MessageRecorder;
using trelvane::testing::PointLocale;
using trelvane::testing::ScopedLocale;

namespace {

// What the window reports when the samples do not fill whole pulses. The tests compare it exactly.
const QString kSampleCountText =
    QStringLiteral("\"Number Of Samples\" mod \"Pulse Length\" must be zero");

// Every generation of a test starts the same sequence; the clock comes back afterwards.
class ScopedSeed {
 public:
  // With the seed fixed, "Create Signals" and "Simulate" draw the same noise, which lets a test
  // predict the decisions from the train drawn before.
  ScopedSeed() { trelvane::SetRandomizeSeedForTesting(20240611); }
  // Runs even when an ASSERT leaves a test early, because the fixture owns this object, so no
  // later test inherits the seed.
  ~ScopedSeed() { trelvane::SetRandomizeSeedForTesting(std::nullopt); }
};

// Replaces every point in the text, so it suits only texts whose points are decimal marks: "1.414"
// becomes "1,414" for a comma locale. The parameter is a copy because the replacement works in
// place.
QString Localised(QString text, const QLocale& locale) {
  return text.replace('.', locale.decimalPoint());
}

// Types into a spin edit as a user would, without leaving it: nothing corrects the text.
void TypeInto(SpinEdit* spin, const QString& text) {
  // Deleting the selection first leaves the field empty, so that the new text stands alone in it.
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Delete);
  QTest::keyClicks(spin, text);
}

// Counts exact matches only; a pixel blended with its neighbour's colour does not count.
int CountPixels(const QPixmap& pixmap, QRgb colour) {
  // One fixed format makes the comparison independent of how the pixmap stores its pixels.
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    // qRgb() gives opaque colours, so the alpha byte is set here as well before the comparison;
    // the bool adds 0 or 1.
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xff000000u) == colour;
  }
  return count;
}

// Both ends of an axis as one value, so that a single EXPECT_EQ checks them together. The
// comparison is exact, without a tolerance.
struct AxisRange {
  double minimum;
  double maximum;
  bool operator==(const AxisRange&) const = default;
};
AxisRange Horizontal(const Chart& chart) {
  return {chart.BottomAxis().Minimum(), chart.BottomAxis().Maximum()};
}
AxisRange Vertical(const Chart& chart) {
  return {chart.LeftAxis().Minimum(), chart.LeftAxis().Maximum()};
}
// Found by argument-dependent lookup in the namespace of AxisRange; without it gtest would print
// the raw bytes of the struct.
void PrintTo(const AxisRange& range, std::ostream* out) {
  *out << range.minimum << " .. " << range.maximum;
}

// Gives each test a new window with the number format, the seed and the message recorder already
// in place. Parameterised tests pass their locale through the first constructor, plain ones get
// the point locale.
class Form1SimulationTest : public ::testing::Test {
 protected:
  explicit Form1SimulationTest(const QLocale& locale) : locale_(locale) {}
  Form1SimulationTest() : Form1SimulationTest(PointLocale()) {}

  // From top to bottom as the page shows them: signal, noise, and their sum.
  std::vector<Chart*> Charts() const { return {form_->Chart5, form_->Chart3, form_->Chart4}; }
  // Pulses, errors, mean error and requests, in this order; the expected lists of the tests rely
  // on it.
  QStringList ResultTexts() const {
    return {form_->Label11->text(), form_->Label9->text(), form_->Label10->text(),
            form_->Label12->text()};
  }

  // The order of these members matters: C++ builds them from top to bottom and destroys them in
  // reverse, so the window is created after the locale, seed and recorder are set and is gone
  // before they are undone.
  ScopedLocale locale_;
  ScopedSeed seed_;
  MessageRecorder messages_;
  std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
};

// Takes WithParamInterface rather than TestWithParam because the base already derives from
// ::testing::Test, which must not be inherited twice.
class Form1SimulationLocale : public Form1SimulationTest,
                              public ::testing::WithParamInterface<QLocale> {
 protected:
  // gtest sets the parameter before it constructs the fixture, so GetParam() may be used here.
  Form1SimulationLocale() : Form1SimulationTest(GetParam()) {}
  QString L(const QString& text) const { return Localised(text, GetParam()); }
};

// Goes through the page in the order of a user: the untouched window, then the drawing, then the
// run. Each stage is checked against the data left by the one before.
TEST_P(Form1SimulationLocale, DefaultsDrawTheTrainAndDecideTwoThousandPulses) {
  TForm1& form = *form_;
  EXPECT_EQ(form.EditMeanS->text(), "0");
  EXPECT_EQ(form.EditStdS->text(), L("1.414"));
  EXPECT_EQ(form.EditG1S->text(), L("1.225"));
  EXPECT_EQ(ResultTexts(), (QStringList{"Number Of Pulses = -", "Total Errors = -",
                                        "Mean Error = -", "Send Again Requests = -"}));
  EXPECT_EQ(Vertical(*form.Chart5), (AxisRange{0, 846}));
  for (const Chart* chart : Charts()) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 500}));
  EXPECT_TRUE(form.Gauge1->isHidden());

  form.CreateSignalsBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty()) << messages_.Messages().join('\n').toStdString();
  EXPECT_EQ(form.PulseValue, 2);
  EXPECT_EQ(form.PulseLength, 5);
  EXPECT_EQ(form.SamplesPerPulse, 1);
  EXPECT_EQ(form.NumberOfSamples, 10000);
  EXPECT_EQ(form.MeanS, 0);
  // Exact comparison is right here: the literal and a correctly read text both give the double
  // nearest to 1.414.
  EXPECT_EQ(form.StdS, 1.414);
  EXPECT_EQ(form.G1S, 1.225);

  ASSERT_EQ(form.Signal.size(), 10000u);
  ASSERT_EQ(form.Received.size(), 10000u);
  for (std::size_t i = 0; i < 10000; ++i) {
    // Pulses of five samples alternate in sign, starting positive: sample 7 lies in pulse 7 / 5 =
    // 1, which is odd, so it is -2.
    ASSERT_EQ(form.Signal[i], (i / 5) % 2 == 0 ? 2.0 : -2.0) << i;
  }
  EXPECT_EQ(form.Signal[9995], -2.0);  // pulse 1999
  EXPECT_EQ(Vertical(*form.Chart5), (AxisRange{-3, 3}));
  for (const Chart* chart : Charts()) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 500}));
  EXPECT_EQ(form.BarSeries3->Values(), form.Signal);
  EXPECT_EQ(form.BarSeries2->Values(), form.Received);
  const std::vector<double>& noise = form.BarSeries1->Values();
  ASSERT_EQ(noise.size(), 10000u);
  for (std::size_t i = 0; i < noise.size(); ++i) {
    // Holds exactly because the same two doubles are added here as for the received train.
    ASSERT_EQ(form.Received[i], form.Signal[i] + noise[i]) << i;
  }
  const auto [lowest, highest] = std::minmax_element(noise.begin(), noise.end());
  // One unit is less than the deviation of 1.414, so ten thousand samples reach beyond it on both
  // sides. This shows that there is noise, not that its distribution is right.
  EXPECT_LT(*lowest, -1.0);
  EXPECT_GT(*highest, 1.0);
  EXPECT_EQ(Vertical(*form.Chart3), (AxisRange{*lowest, *highest}));

  // The seed makes "Simulate" decide the very train that was drawn.
  const std::vector<double> drawn = form.Received;
  // The run writes resent samples into Received, hence the copy taken before this click: it keeps
  // the values that each first decision is made from.
  form.SimulationBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty());
  ASSERT_EQ(form.Decisions.size(), 2000u);
  ASSERT_EQ(form.Reconstructed.size(), 10000u);
  int requests = 0;
  int errors = 0;
  // Repeats the decision rule independently. With one sample per pulse only the first sample of
  // each pulse counts, at index 5 * p.
  for (std::size_t p = 0; p < 2000; ++p) {
    const double v = drawn[5 * p];
    // A value on the threshold is decided at once: 1.225 gives 2 and -1.225 gives -2. Only values
    // strictly between them, such as 0.9, ask for the pulse again, and then the sign of the resent
    // sample decides, with zero taken as positive.
    std::int32_t expected = v >= 1.225 ? 2 : -2;
    if (v > -1.225 && v < 1.225) {
      ++requests;
      expected = form.Received[5 * p] >= 0 ? 2 : -2;  // the resent sample replaced the first
    } else {
      // A pulse decided at once must keep its first sample.
      ASSERT_EQ(form.Received[5 * p], v) << p;
    }
    ASSERT_EQ(form.Decisions[p], expected) << p;
    errors += expected != form.Signal[5 * p];
  }
  // The reconstructed train holds each decision for the five samples of its pulse: sample 12 shows
  // decision 12 / 5 = 2. The samples that were not used for deciding stay as drawn, also in resent
  // pulses.
  for (std::size_t k = 0; k < 10000; ++k) {
    ASSERT_EQ(form.Reconstructed[k], form.Decisions[k / 5]) << k;
    if (k % 5 != 0) {
      ASSERT_EQ(form.Received[k], drawn[k]) << k;
    }
  }
  // Without a single request the branch for resent pulses would have gone unchecked.
  EXPECT_GT(requests, 0);
  EXPECT_EQ(form.TotalErrors, errors);
  EXPECT_EQ(form.MeanError, errors / 2000.0);
  EXPECT_EQ(ResultTexts(),
            (QStringList{"Number Of Pulses = 2000", QStringLiteral("Total Errors = %1").arg(errors),
                         L("Mean Error = " + QString::number(errors / 2000.0, 'g', 15)),
                         QStringLiteral("Send Again Requests = %1").arg(requests)}));
  EXPECT_TRUE(form.Gauge1->isHidden());
  // The charts keep the drawn train although the run resent some of its samples.
  EXPECT_EQ(form.BarSeries2->Values(), drawn);
}

// Without noise a threshold up to the amplitude decides every pulse at once and correctly; one
// above it sends every pulse again, and the resent copy, noiseless too, is decided by its sign.
TEST_P(Form1SimulationLocale, NoiselessTrainsAreDecidedWithoutErrors) {
  // One threshold and averaging length, with whether the amplitude of 2 falls inside the
  // threshold's band.
  struct Case {
    const char* threshold;
    int samplesPerPulse;
    bool everyPulseResent;
  };
  // The threshold "2" equals the amplitude and still decides at once, because the band excludes
  // its ends. With "2.5" both 2 and -2 lie inside, so all 2000 pulses are resent. At "0" and "-1"
  // the band is empty and no pulse can fall into it.
  const Case cases[] = {{"1.225", 1, false}, {"2", 1, false},  {"2", 5, false}, {"0", 1, false},
                        {"-1", 1, false},    {"2.5", 1, true}, {"2.5", 5, true}};
  form_->EditMeanS->setText("0");
  form_->EditStdS->setText("0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threshold);
    form_->EditG1S->setText(L(c.threshold));
    form_->SpinEditSamplesPerPulse->SetValue(c.samplesPerPulse);
    form_->SimulationBtn->click();
    ASSERT_TRUE(messages_.Messages().isEmpty());
    // Holds for resent pulses too, since a noiseless copy equals the sample it replaces.
    EXPECT_EQ(form_->Received, form_->Signal);
    for (std::size_t p = 0; p < 2000; ++p) ASSERT_EQ(form_->Decisions[p], form_->Signal[5 * p]);
    EXPECT_EQ(form_->TotalErrors, 0);
    EXPECT_EQ(form_->MeanError, 0);
    EXPECT_EQ(ResultTexts(),
              (QStringList{
                  "Number Of Pulses = 2000", "Total Errors = 0", "Mean Error = 0",
                  c.everyPulseResent ? "Send Again Requests = 2000" : "Send Again Requests = 0"}));
  }
}

// A text that is not a number ends the click at its edit: the spin-edit fields and the edits
// before it are read, nothing after it, and neither a generation nor a run follows.
TEST_P(Form1SimulationLocale, MalformedNumberEndsTheClickAtItsEdit) {
  // The decimal mark of the other locale makes the text malformed: "1,5" under the point locale
  // and "1.5" under the comma locale.
  const QString otherSeparator = GetParam().decimalPoint() == "." ? "1,5" : "1.5";
  struct Case {
    // The number is also the place in the reading order, which the check of the fields below
    // depends on.
    int edit;  // 0 mean, 1 deviation, 2 threshold
    QString text;
  };
  // "inf" is refused although a double can hold it, and so is "1e999", which is too large for one.
  const Case cases[] = {{0, "abc"}, {1, otherSeparator}, {2, "inf"}, {2, "1e999"}};
  // Differs from every number typed below, so a field that still holds it was not read.
  constexpr double kUntouched = 123.0;
  for (QPushButton* button : {form_->CreateSignalsBtn, form_->SimulationBtn}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text.toStdString());
      TForm1& form = *form_;
      QLineEdit* edits[] = {form.EditMeanS, form.EditStdS, form.EditG1S};
      double* fields[] = {&form.MeanS, &form.StdS, &form.G1S};
      const QString good[] = {L("0.5"), L("1.5"), L("2.5")};
      for (int e = 0; e < 3; ++e) {
        edits[e]->setText(e == c.edit ? c.text : good[e]);
        *fields[e] = kUntouched;
      }
      // These differ from the window's defaults, so a field that was not read shows. Twenty
      // samples per pulse exceed the pulse length of ten on purpose: a click that got past the
      // edits would cut them to ten.
      form.SpinEditPulseValue->SetValue(3);
      form.SpinEditPulseLenght->SetValue(10);
      form.SpinEditSamplesPerPulse->SetValue(20);
      form.SpinEditSamples->SetValue(20000);

      // The recorder collects messages over all cases; only those after this position belong to
      // the click.
      const qsizetype before = messages_.Messages().size();
      button->click();
      ASSERT_EQ(
          messages_.Messages().mid(before),
          QStringList{QStringLiteral("'%1' is not a valid floating point value").arg(c.text)});
      EXPECT_EQ(form.PulseValue, 3);
      EXPECT_EQ(form.PulseLength, 10);
      EXPECT_EQ(form.SamplesPerPulse, 20);  // the bound comes after the edits
      EXPECT_EQ(form.SpinEditSamplesPerPulse->Value(), 20);
      EXPECT_EQ(form.NumberOfSamples, 20000);
      for (int e = 0; e < 3; ++e) {
        // The numbers typed are 0.5, 1.5 and 2.5, that is 0.5 + e. If edit 1 is malformed, field 0
        // holds 0.5 while fields 1 and 2 keep 123.
        EXPECT_EQ(*fields[e], e < c.edit ? 0.5 + e : kUntouched) << e;
      }
      // No click in this test succeeds, so the new window must still have no train, no points and
      // no results.
      EXPECT_TRUE(form.Signal.empty());
      EXPECT_EQ(form.BarSeries2->Count(), 0);
      EXPECT_EQ(form.Label11->text(), "Number Of Pulses = -");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, Form1SimulationLocale,
                         ::testing::Values(PointLocale(), CommaLocale()),
                         [](const ::testing::TestParamInfo<QLocale>& param) {
                           // Names the instances by position, so the order must match the values
                           // above. gtest allows only letters, digits and underscores in these
                           // names.
                           return param.index == 0 ? "Point" : "Comma";
                         });

using Form1Simulation = Form1SimulationTest;

// Trains that do not split into whole pulses, committed or only typed (a click without a focus
// change reads the typed text), are refused before anything is built or divided.
TEST_F(Form1Simulation, RefusedSampleCountsChangeNothing) {
  // A good drawing and run come first, so that "unchanged" is compared with real data and not with
  // empty vectors.
  TForm1& form = *form_;
  form.CreateSignalsBtn->click();
  form.SimulationBtn->click();
  ASSERT_TRUE(messages_.Messages().isEmpty());
  const std::vector<double> signal = form.Signal;
  const std::vector<double> received = form.Received;
  const std::vector<double> drawn = form.BarSeries2->Values();
  const std::vector<std::int32_t> decisions = form.Decisions;
  const QStringList results = ResultTexts();

  struct Case {
    QString samples;
    QString pulseLength;
    bool typed;  // left uncommitted in the entries
    // The entries are read before the count is judged, so PulseLength takes the new value even
    // though the click is refused.
    int pulseLengthRead;
  };
  // 10000 leaves 4 over when divided by 7, and 10050 leaves 10 over 20. A length of 0 must be
  // caught before the remainder is taken, since an integer division by zero is undefined. 0
  // samples divide by 5 without a rest and are refused all the same.
  const Case cases[] = {{"10000", "7", false, 7},
                        {"10050", "20", false, 20},
                        {"10000", "0", true, 0},
                        {"0", "5", true, 5},
                        {"3", "5", true, 5}};
  for (QPushButton* button : {form.CreateSignalsBtn, form.SimulationBtn}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((c.samples + " / " + c.pulseLength).toStdString());
      if (c.typed) {
        TypeInto(form.SpinEditSamples, c.samples);
        TypeInto(form.SpinEditPulseLenght, c.pulseLength);
      } else {
        form.SpinEditSamples->SetValue(c.samples.toInt());
        form.SpinEditPulseLenght->SetValue(c.pulseLength.toInt());
      }
      const qsizetype before = messages_.Messages().size();
      button->click();
      ASSERT_EQ(messages_.Messages().mid(before), QStringList{kSampleCountText});
      // The length in characters, where each escaped quote counts as one.
      EXPECT_EQ(kSampleCountText.size(), 51);
      EXPECT_EQ(form.PulseLength, c.pulseLengthRead);
      EXPECT_EQ(form.Signal, signal);
      EXPECT_EQ(form.Received, received);
      EXPECT_EQ(form.BarSeries2->Values(), drawn);
      EXPECT_EQ(form.Decisions, decisions);
      EXPECT_EQ(ResultTexts(), results);
      EXPECT_TRUE(form.Gauge1->isHidden());
      // Puts a valid pair back, so that no typed text is left in the entries for the next case.
      form.SpinEditSamples->SetValue(10000);
      form.SpinEditPulseLenght->SetValue(5);
    }
  }
}

// The smaller of the two numbers wins: 10 with pulses of 5 gives 5, while 3 with pulses of 5 stays
// 3.
TEST_F(Form1Simulation, SamplesPerPulseIsBoundedByThePulseLength) {
  struct Case {
    int samplesPerPulse;
    int pulseLength;
    int expected;
    bool simulate;
  };
  const Case cases[] = {{10, 5, 5, false}, {5, 5, 5, false}, {3, 5, 3, false}, {100, 50, 50, true}};
  for (const Case& c : cases) {
    // The bound applies at the click, not when a value is set: in the last case 100 is entered
    // while the pulse length is still 5, and the result is 50, not 5.
    form_->SpinEditSamplesPerPulse->SetValue(c.samplesPerPulse);
    form_->SpinEditPulseLenght->SetValue(c.pulseLength);
    (c.simulate ? form_->SimulationBtn : form_->CreateSignalsBtn)->click();
    // The bounded number must be written back to the entry and its text, not just used for the
    // run.
    EXPECT_EQ(form_->SpinEditSamplesPerPulse->Value(), c.expected) << c.samplesPerPulse;
    EXPECT_EQ(form_->SpinEditSamplesPerPulse->text(), QString::number(c.expected));
    EXPECT_EQ(form_->SamplesPerPulse, c.expected);
  }
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

TEST_F(Form1Simulation, ZoomBarSetsTheRangeOfAllThreeCharts) {
  form_->CreateSignalsBtn->click();
  // The left end stays at -2 while the right end follows the bar. 777 comes last because the
  // drawing below must keep it.
  for (const int position : {10, 10000, 777}) {
    form_->TrackBar1->SetPosition(position);
    for (const Chart* chart : Charts())
      EXPECT_EQ(Horizontal(*chart), (AxisRange{-2.0, position * 1.0}));
    EXPECT_EQ(form_->Label6->text(), QString::number(position));
  }
  form_->CreateSignalsBtn->click();  // a drawing keeps the zoom
  for (const Chart* chart : Charts()) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 777}));
  // Called directly as a method, without a button; it restores the range the window starts with.
  form_->ResetBtnClick();
  for (const Chart* chart : Charts()) EXPECT_EQ(Horizontal(*chart), (AxisRange{-2, 500}));
  EXPECT_EQ(form_->Label6->text(), "500");
  EXPECT_EQ(form_->BarSeries1->Count(), 10000);  // the points stay
}

// Counts the gauge's paints and the percentage each one shows.
class PaintRecorder : public QObject {
 public:
  // A filter sees the event before the gauge does, so Progress() is the value about to be painted.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // The cast holds because the recorder is installed on the gauge only.
      shown.push_back(static_cast<trelvane::Gauge*>(watched)->Progress());
    }
    // Returning false passes the event on; true would swallow it and the gauge would not paint.
    return false;
  }
  std::vector<int> shown;
};

// The gauge paints once at 0 % and once for every percentage the run reaches, then hides.
TEST_F(Form1Simulation, GaugeShowsEveryPercentageOnceWhileDeciding) {
  struct Case {
    int samples;
    int pulseLength;
    int lastPercentage;
  };
  // 5000000 / 5 makes a million pulses, 10000 for each percentage, so all of 0 to 100 appear. 10 /
  // 10 makes a single pulse, and the gauge stays at 0.
  const Case cases[] = {{5000000, 5, 100}, {10, 10, 0}};
  // Qt sends paint events to visible widgets only, so the page must be the current one and the
  // window shown.
  form_->PageControl1->setCurrentWidget(form_->TabSheet2);
  form_->show();
  // Handles the events of showing the window before the recorder is attached, so that they are not
  // counted.
  QCoreApplication::processEvents();
  // Being local, the recorder is destroyed before the fixture's window; Qt then removes the filter
  // by itself.
  PaintRecorder paints;
  form_->Gauge1->installEventFilter(&paints);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.samples);
    paints.shown.clear();
    form_->SpinEditSamples->SetValue(c.samples);
    form_->SpinEditPulseLenght->SetValue(c.pulseLength);
    form_->SimulationBtn->click();
    // The percentages 0 to the last one, both included, hence one element more than the last
    // percentage. Comparing whole vectors catches repeated, skipped and misordered paints.
    std::vector<int> expected(static_cast<std::size_t>(c.lastPercentage) + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(paints.shown, expected);
    EXPECT_EQ(form_->Gauge1->Progress(), c.lastPercentage);
    EXPECT_TRUE(form_->Gauge1->isHidden());
    EXPECT_EQ(form_->Label11->text(),
              QStringLiteral("Number Of Pulses = %1").arg(c.samples / c.pulseLength));
  }
  // Refers to the last case: one pulse is either right or wrong, and the noise decides which.
  EXPECT_TRUE(form_->MeanError == 0 || form_->MeanError == 1);  // a single pulse
  EXPECT_TRUE(messages_.Messages().isEmpty());
}

// Five million samples stay in the charts; a repaint draws the zoomed range only.
TEST_F(Form1Simulation, LargestTrainKeepsEveryPointInTheCharts) {
  form_->SpinEditSamples->SetValue(5000000);
  form_->CreateSignalsBtn->click();
  for (const trelvane::SampleSeries* series :
       {form_->BarSeries3, form_->BarSeries1, form_->BarSeries2}) {
    EXPECT_EQ(series->Count(), 5000000);
  }
  form_->TrackBar1->SetPosition(10000);
  // A loose lower limit: it shows that the signal's bars are painted at the widest zoom, not what
  // shape they have.
  EXPECT_GT(CountPixels(form_->Chart5->Render(662, 112), qRgb(0, 0, 255)), 1000);
  // Sample 4999999 lies in pulse 999999, which is odd and therefore negative.
  EXPECT_EQ(form_->Signal[4999999], -2.0);
}

// Astronomic but finite noise: values overflow to infinity, averaged pulses to NaN, and still
// nothing crashes, the charts draw their bars and the run reports.
TEST_F(Form1Simulation, ExtremeInputsStillDrawAndDecide) {
  // Rendered before there are any bars, so that black pixels found in an empty chart can be
  // deducted from the later count.
  const QPixmap emptySum = form_->Chart4->Render(662, 112);
  // With a deviation of 1e308 a normal value beyond about 1.8 already exceeds the largest double,
  // so ordinary draws overflow.
  form_->EditMeanS->setText("-1e300");
  form_->EditStdS->setText("1e308");
  for (const int samplesPerPulse : {1, 5}) {
    form_->SpinEditSamplesPerPulse->SetValue(samplesPerPulse);
    form_->CreateSignalsBtn->click();
    form_->SimulationBtn->click();
    ASSERT_TRUE(messages_.Messages().isEmpty());
    EXPECT_EQ(form_->Label11->text(), "Number Of Pulses = 2000");
    // The two comparisons also refuse NaN, for which both are false.
    EXPECT_GE(form_->MeanError, 0);
    EXPECT_LE(form_->MeanError, 1);
    // The automatic axis fits the finite values and the bars' base; infinities are only drawn.
    AxisRange finite{0, 0};
    // Counts whatever is not finite, NaN included.
    int infinite = 0;
    for (const double value : form_->BarSeries1->Values()) {
      if (!std::isfinite(value)) {
        ++infinite;
        continue;
      }
      // The range starts at 0 .. 0, the base of the bars, so it contains zero even if all finite
      // values have the same sign.
      finite = {std::min(finite.minimum, value), std::max(finite.maximum, value)};
    }
    // Makes sure that the inputs really overflow; otherwise the checks around it would cover
    // ordinary noise only.
    EXPECT_GT(infinite, 0);
    EXPECT_EQ(Vertical(*form_->Chart3), finite);
    EXPECT_GT(CountPixels(form_->Chart5->Render(662, 112), qRgb(0, 0, 255)), 1000);
    EXPECT_GT(CountPixels(form_->Chart3->Render(662, 112), qRgb(255, 0, 0)), 5000);
    EXPECT_GT(CountPixels(form_->Chart4->Render(662, 112), qRgb(0, 0, 0)),
              CountPixels(emptySum, qRgb(0, 0, 0)) + 5000);
  }
}

TEST_F(Form1Simulation, ControlsCarryTheirNamesCaptionsAndPlaces) {
  // One expected control. It is looked up by its object name, so the spelling must be the one used
  // in the form.
  struct Named {
    const char* name;
    const char* accessible;  // nullptr: named by its text
    QRect place;             // in its parent
  };
  const Named controls[] = {
      {"GroupBox4", nullptr, {0, 0, 666, 378}},
      {"Chart5", "Signal", {2, 15, 662, 112}},
      {"Chart3", "Noise", {2, 127, 662, 112}},
      {"Chart4", "Signal + Noise", {2, 239, 662, 112}},
      {"TrackBar1", "Zoom", {32, 353, 529, 16}},
      {"Gauge1", "Progress", {0, 378, 666, 14}},
      {"GroupBox5", nullptr, {0, 395, 192, 88}},
      {"GroupBox6", nullptr, {192, 395, 192, 88}},
      {"GroupBox7", nullptr, {384, 395, 192, 88}},
      {"SpinEditSamples", "Number Of Samples", {114, 16, 70, 21}},
      {"EditMeanS", "Mean Value", {114, 40, 70, 21}},
      {"EditStdS", "S. Deviation", {114, 64, 70, 21}},
      {"SpinEditPulseLenght", "Pulse Length", {114, 16, 70, 21}},
      {"SpinEditPulseValue", "Pulse Value", {114, 40, 70, 21}},
      {"EditG1S", "Threshold (G1)", {114, 16, 70, 21}},
      {"SpinEditSamplesPerPulse", "Samples / Pulse", {114, 40, 70, 21}},
      {"CreateSignalsBtn", nullptr, {584, 400, 77, 25}},
      {"SimulationBtn", nullptr, {584, 432, 77, 25}},
  };
  for (const Named& control : controls) {
    // findChild() searches all levels below the window and gives null for an unknown name, so the
    // ASSERT must come before the first use.
    const auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(control.name));
    ASSERT_NE(widget, nullptr) << control.name;
    // Positions count from the parent's corner, which is why controls with different parents can
    // have the same rectangle.
    EXPECT_EQ(widget->geometry(), control.place) << control.name;
    if (control.accessible) {
      EXPECT_EQ(widget->accessibleName(), control.accessible) << control.name;
    }
  }
  // "500" is the zoom label at the start and matches the right end of the charts' first range.
  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "Number Of Samples :"}, {"Label2", "Mean Value :"},
      {"Label3", "S. Deviation :"},      {"Label4", "Pulse Length :"},
      {"Label5", "Pulse Value :"},       {"Label7", "Threshold (G1) :"},
      {"Label8", "Samples / Pulse :"},   {"Label6", "500"}};
  for (const auto& [name, caption] : captions) {
    const auto* label = form_->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), caption);
  }
  EXPECT_EQ(form_->SpinEditPulseValue->Value(), 2);
  // The result labels get their place checked here rather than in the table; their texts are
  // covered by the tests that run a simulation.
  EXPECT_EQ(form_->Label11->pos(), QPoint(8, 488));
  EXPECT_EQ(form_->Label12->pos(), QPoint(200, 488));
  EXPECT_EQ(form_->Label10->pos(), QPoint(8, 520));
}

}  // namespace
