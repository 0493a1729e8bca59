// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Colour-blind safe colours" option reaching the windows: a window opened with it on draws
// in the safe palette, with hatched regions; an open window follows every change of the option
// at once; and turning it off gives back exactly the default picture.
#include "common/ui/active_palette.h"
#include "common/ui/user_options.h"
#include "common/window/region_look.h"
#include "project_one/antipodal_window.h"
#include "project_two/on_off_window.h"
#include "shell/launcher_window.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace trelvane {

// Failures print a point as its place and colour.
void PrintTo(const ChartPoint& point, std::ostream* out);

namespace testing {
namespace {

// The option off and the default palette again when a test ends, however it ends: the store and
// the palette are the whole run's.
class RestoresDefaultOptions {
 public:
  RestoresDefaultOptions() = default;
  RestoresDefaultOptions(const RestoresDefaultOptions&) = delete;
  RestoresDefaultOptions& operator=(const RestoresDefaultOptions&) = delete;
  ~RestoresDefaultOptions() {
    SaveUserOptions(UserOptions{});
    UseChartPalette(PaletteChoice::Default);
  }
};

// What one series shows: its colour, its points with theirs, and the hatching of each colour.
struct SeriesLook {
  std::string Where;
  QRgb Colour = 0;
  std::vector<ChartPoint> Points;
  std::vector<std::pair<QRgb, Qt::BrushStyle>> Hatches;

  bool operator==(const SeriesLook&) const = default;
};

void PrintTo(const SeriesLook& look, std::ostream* out) {
  *out << look.Where << " #" << std::hex << look.Colour << std::dec << " with "
       << look.Points.size() << " points";
}

// Every series of every chart of the window, in the order the charts and series were made.
std::vector<SeriesLook> LookOf(const QWidget& window) {
  std::vector<SeriesLook> looks;
  for (const Chart* chart : window.findChildren<const Chart*>()) {
    const std::string name = chart->objectName().toStdString() + "/" + chart->Title().toStdString();
    for (const ChartSeries* series : chart->PointSeriesList()) {
      SeriesLook look{name + "/" + series->Name().toStdString(),
                      series->SeriesColor().rgb(),
                      series->Points(),
                      {}};
      std::set<QRgb> colours;
      for (const ChartPoint& point : series->Points()) colours.insert(point.Colour);
      for (const QRgb colour : colours) {
        look.Hatches.emplace_back(colour, series->HatchOf(QColor::fromRgb(colour)).Pattern);
      }
      looks.push_back(std::move(look));
    }
    for (const SampleSeries* series : chart->SampleSeriesList()) {
      looks.push_back(
          {name + "/" + series->Name().toStdString(), series->SeriesColor().rgb(), {}, {}});
    }
  }
  return looks;
}

// A window used once: a sweep, each page shown, so that every chart holds something.
template <class Window>
std::unique_ptr<Window> UsedWindow() {
  auto form = std::make_unique<Window>();
  form->PeBtn->click();
  for (int page = 0; page < form->PageControl1->count(); ++page) {
    form->PageControl1->setCurrentIndex(page);
  }
  form->PageControl1->setCurrentIndex(0);
  return form;
}

// The region bars as the default palette drew them, in `palette`'s colours.
std::vector<ChartPoint> RegionsIn(std::vector<ChartPoint> points, const ChartPalette& palette) {
  const auto changes = RegionColourChanges(kChartPalette, palette);
  for (ChartPoint& point : points) {
    for (const ColourChange& change : changes) {
      if (change.From.rgb() == point.Colour) {
        point.Colour = change.To.rgb();
        break;
      }
    }
  }
  return points;
}

void ExpectSafeDensityChart(const ExerciseWindow& form,
                            const std::vector<ChartPoint>& defaultRegions) {
  const ChartPalette& safe = kColourBlindSafePalette;
  EXPECT_EQ(form.Series3->SeriesColor(), safe.LowerPulse);
  EXPECT_EQ(form.Series4->SeriesColor(), safe.UpperPulse);
  EXPECT_EQ(form.Series1->SeriesColor(), safe.Threshold);
  EXPECT_EQ(form.Series5->Points(), RegionsIn(defaultRegions, safe));
  const std::pair<RegionKind, Qt::BrushStyle> hatches[] = {
      {RegionKind::UpperPulseError, safe.Hatches.UpperPulseError},
      {RegionKind::SendAgainZone, safe.Hatches.SendAgainZone},
      {RegionKind::LowerPulseError, safe.Hatches.LowerPulseError}};
  for (const auto& [kind, pattern] : hatches) {
    const Hatch hatch = form.Series5->HatchOf(RegionColour(safe, kind));
    EXPECT_EQ(hatch.Pattern, pattern);
    EXPECT_NE(hatch.Pattern, Qt::NoBrush);
    EXPECT_EQ(hatch.Lines, safe.Hatches.Lines);
  }
}

template <class Window>
void CheckOptionReachesWindows(const char* project) {
  SCOPED_TRACE(project);
  const RestoresDefaultOptions restore;
  TMainForm launcher;
  ASSERT_FALSE(launcher.ColourBlindSafeAction->isChecked());

  const auto open = UsedWindow<Window>();
  const std::vector<SeriesLook> defaultLook = LookOf(*open);
  // The density chart's picture, its background and hatching included.
  const auto picture = [&open] { return open->Chart2->Render(659, 210).toImage(); };
  const QImage defaultPicture = picture();
  const std::vector<ChartPoint> defaultRegions = open->Series5->Points();
  ASSERT_FALSE(defaultRegions.empty());
  for (const ChartPoint& point : defaultRegions) {
    EXPECT_EQ(open->Series5->HatchOf(QColor::fromRgb(point.Colour)).Pattern, Qt::NoBrush);
  }

  // On: the open window changes at once, and looks as one opened now does.
  launcher.ColourBlindSafeAction->setChecked(true);
  EXPECT_EQ(ActivePaletteChoice(), PaletteChoice::ColourBlindSafe);
  ExpectSafeDensityChart(*open, defaultRegions);
  const auto opened = UsedWindow<Window>();
  ExpectSafeDensityChart(*opened, defaultRegions);
  EXPECT_EQ(LookOf(*open), LookOf(*opened));
  EXPECT_NE(LookOf(*open), defaultLook);
  EXPECT_TRUE(picture() == opened->Chart2->Render(659, 210).toImage()) << "as if opened now";
  EXPECT_FALSE(picture() == defaultPicture) << "recoloured";

  // Off again: both windows show exactly what they showed in the default palette.
  launcher.ColourBlindSafeAction->setChecked(false);
  EXPECT_EQ(ActivePaletteChoice(), PaletteChoice::Default);
  EXPECT_EQ(LookOf(*open), defaultLook);
  EXPECT_EQ(LookOf(*opened), defaultLook);
  EXPECT_TRUE(picture() == defaultPicture) << "the density chart drawn as before, pixel for pixel";
}

TEST(PaletteWindows, TheOptionRecoloursOpenWindowsAndThoseOpenedLaterAndOffRestoresTheDefault) {
  for (const QLocale& locale : {PointLocale(), CommaLocale()}) {
    SCOPED_TRACE(locale.name().toStdString());
    const ScopedLocale scoped(locale);
    CheckOptionReachesWindows<TForm1>("Project #1");
    CheckOptionReachesWindows<TForm2>("Project #2");
  }
}

TEST(PaletteWindows, TheProgramStartsWithTheKeptOption) {
  const RestoresDefaultOptions restore;
  ASSERT_TRUE(SaveUserOptions(UserOptions{.ColourBlindSafe = true, .DisplaySizePercent = 100}));
  const TMainForm launcher;
  EXPECT_TRUE(launcher.ColourBlindSafeAction->isChecked());
  EXPECT_EQ(ActivePaletteChoice(), PaletteChoice::ColourBlindSafe);
  const TForm2 form;
  EXPECT_EQ(form.Series3->SeriesColor(), kColourBlindSafePalette.LowerPulse);
  EXPECT_EQ(form.RocSeries->SeriesColor(), kColourBlindSafePalette.UpperPulse);
  EXPECT_EQ(form.TabSheet4->ExactErrorSeries->SeriesColor(), kColourBlindSafePalette.ExactCurve);
  EXPECT_EQ(form.BarSeries1->SeriesColor(), kColourBlindSafePalette.Noise);
}

}  // namespace
}  // namespace testing
}  // namespace trelvane
