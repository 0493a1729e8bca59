// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/core/csv_writer.h"
#include "common/ui/chart.h"
#include "common/ui/png_size.h"

#include <QSize>
#include <QString>

#include <functional>
#include <span>

namespace trelvane {

// The captions of a chart's context-menu actions.
inline constexpr const char* kSaveImageText = "Save image...";
inline constexpr const char* kCopyImageText = "Copy image";
inline constexpr const char* kSaveChartDataText = "Save data as CSV...";
inline constexpr const char* kOpenInWindowText = "Open in a window";

// Gives the chart its context menu: "Save image..." (PNG at the size asked by AskPngSize, or
// PDF and SVG as vector drawings; the name suggested is the title's, SuggestedFileName),
// "Copy image" (to the clipboard), "Save data as CSV..." and "Open in a window" (the chart large,
// in a window of its own that follows it: chart_window.h), opened by a right click, or from the
// keyboard by the Menu key or Shift+F10 while the chart has the focus. MakeExportableChart
// (exportable_chart.h) does this for every chart the program makes.
void InstallChartExportMenu(Chart& chart);
// The same, "Save data as CSV..." writing the table `makeTable` builds when it is chosen.
void InstallChartExportMenu(Chart& chart, std::function<CsvTable()> makeTable);
// The menu of a chart's own window: the three saving entries alone, "Save data as CSV..." writing
// the table `makeTable` builds.
void AddChartSaveActions(Chart& chart, std::function<CsvTable()> makeTable);

// The size images of the chart are made at: the chart's own, or 640 x 400 for a chart too
// small to read (one never laid out).
QSize ChartExportSize(const Chart& chart);

// Saves the chart as PNG, PDF or SVG, chosen by the file name's extension (any case), laid out
// at ChartExportSize. A PNG has the pixels and records the resolution (dots per metre) that
// `png` makes of that size (PngPictureFor): the on-screen size by default. PDF and SVG are
// vector drawings laid out as on a 96 dots-per-inch screen: a PDF page of one point per pixel,
// an SVG view box of one unit per pixel. Another extension fails with a message naming the three.
FileWriteResult SaveChartImage(Chart& chart, const QString& fileName,
                               const PngSizeChoice& png = {});

// Puts the chart's picture at ChartExportSize on the clipboard.
void CopyChartImage(Chart& chart);

// Every series of the chart side by side, point series first, each in the order it was added:
// a point series gives the columns "<name> x" and "<name> y", and "<name> colour" ("#rrggbb")
// when its points are not all of one colour; a sample series gives "<name> index" and
// "<name> value" for every sample. A series shorter than the longest leaves its cells empty
// below its end. Point series are copied when the table is made; samples are read while it is
// written, so the chart must stay alive and unchanged until then.
CsvTable ChartCsvTable(const Chart& chart);

// Points as a two-column table: x under `xName`, y under `yName`.
CsvTable PointsCsvTable(std::span<const ChartPoint> points, const QString& xName,
                        const QString& yName);

}  // namespace trelvane
