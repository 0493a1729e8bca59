#pragma once

// How both exercise windows build their frame and their "System" page and attach its handlers.
// The two windows use one vocabulary for their controls, fields and handlers (PageControl1,
// TrackBarStd, Sweep, CloseBtnClick, ...), so these steps are written once over that vocabulary;
// each window keeps its own class with its own members, and what differs comes in as arguments.

#include "common/window/system_page.h"
#include "common/window/window_frame.h"

#include <QGroupBox>
#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

namespace trelvane {

// The caption, the client size, the background and the page control's place of a window frame.
struct ExerciseFrameLayout {
  QString caption;
  QSize clientSize;
  QPalette::ColorRole background;
  QRect pageControl1;  // aligned to the window's right edge
};

// The window frame with its page control, the pages "System" (TabSheet1) and "Simulation"
// (TabSheet2), and the "Close" button at the right end of the tab row.
template <class Form>
void BuildExerciseFrame(Form& form, const ExerciseFrameLayout& layout) {
  SetUpExerciseWindow(form, layout.caption, layout.clientSize, layout.background);
  form.PageControl1 = MakePageControl(&form, layout.pageControl1);
  form.TabSheet1 = AddPage(form.PageControl1, "TabSheet1", QStringLiteral("System"));
  form.TabSheet2 = AddPage(form.PageControl1, "TabSheet2", QStringLiteral("Simulation"));
  form.CloseBtn = MakeButton(&form, "CloseBtn", QStringLiteral("Close"), QRect(632, 3, 41, 25));
}

// The places of a "System" page that differ between the windows. Everything else (the density
// chart, the four value rows, the list's left edge, the buttons' size) stands at the same place
// in both.
struct SystemPageLayout {
  QRect groupBox1;      // "Distribution Options", on TabSheet1
  int groupBox2Height;  // the result labels' group at 8, 230 in GroupBox1, 309 wide
  QRect groupBox3;      // "Pe Error", on TabSheet1
  int chart1Width;      // the F(G1) chart at 2, 15, down to 2 pixels above the group's foot
  int listBox1Height;   // the list at 382, 12, 185 wide
  int minValueTop;      // "Min Value = ..." at x 384
  QPoint peBtn;         // "Calculate F(G1)"; "Reset" stands 32 pixels below it
  int g1Minimum;        // the G1 bar's lower end, in tenths
};

// Builds the "System" page on TabSheet1 with the design positions and captions, and returns the
// result labels of GroupBox2, created from top to bottom in the order `resultLabels` names them.
template <class Form>
std::vector<QLabel*> BuildSystemPageControls(Form& form, const SystemPageLayout& layout,
                                             std::span<const char* const> resultLabels) {
  QGroupBox* groupBox1 = MakeGroupBox(form.TabSheet1, "GroupBox1",
                                      QStringLiteral("Distribution Options"), layout.groupBox1);
  form.Density = MakeDensityChart(groupBox1, QRect(2, 15, 659, 210));
  form.Chart2 = form.Density.Chart2;
  form.TrackBarChartLeftAxisMax = form.Density.TrackBarChartLeftAxisMax;

  // The design positions of Mean (200) and G1 (10) and their captions are the same in both
  // windows; creation moves the bars to the window's own defaults.
  form.TrackBarPith = MakeValueBar(groupBox1, "TrackBarPith", QStringLiteral("P(1)/P(2)"),
                                   QRect(327, 230, 188, 30), 0, 100, 50);
  form.LabelPith = MakeValueLabel(groupBox1, "LabelPith", QStringLiteral("P(1) = 0,5 , P(2) = 0,5"),
                                  QRect(532, 238, 122, 13));
  form.TrackBarMean = MakeValueBar(groupBox1, "TrackBarMean", QStringLiteral("Mean"),
                                   QRect(327, 262, 235, 30), 0, 3000, 200);
  form.LabelMean =
      MakeValueLabel(groupBox1, "LabelMean", QStringLiteral("Mean = 2"), QRect(575, 270, 79, 13));
  form.TrackBarStd = MakeValueBar(groupBox1, "TrackBarStd", QStringLiteral("Std"),
                                  QRect(328, 294, 235, 30), 50, 1500, 141);
  form.LabelStd =
      MakeValueLabel(groupBox1, "LabelStd", QStringLiteral("Std = 1,41"), QRect(575, 302, 79, 13));
  form.TrackBarG1 = MakeValueBar(groupBox1, "TrackBarG1", QStringLiteral("G1"),
                                 QRect(328, 326, 235, 30), layout.g1Minimum, 300, 10);
  form.LabelG1 =
      MakeValueLabel(groupBox1, "LabelG1", QStringLiteral("G1 = 1"), QRect(575, 334, 79, 13));

  QGroupBox* groupBox2 =
      MakeGroupBox(groupBox1, "GroupBox2", QString(), QRect(8, 230, 309, layout.groupBox2Height));
  std::vector<QLabel*> results = MakeResultLabels(groupBox2, resultLabels);

  QGroupBox* groupBox3 =
      MakeGroupBox(form.TabSheet1, "GroupBox3", QStringLiteral("Pe Error"), layout.groupBox3);
  form.Sweep =
      MakeSweepPanel(groupBox3, layout.chart1Width, layout.groupBox3.height() - 17,
                     QRect(382, 12, 185, layout.listBox1Height), QPoint(384, layout.minValueTop));
  form.Chart1 = form.Sweep.Chart1;
  form.ListBox1 = form.Sweep.ListBox1;
  form.LabelMinValue = form.Sweep.LabelMinValue;

  const QSize buttonSize(86, 25);
  form.PeBtn = MakeButton(form.TabSheet1, "PeBtn", QStringLiteral("Calculate F(G1)"),
                          QRect(layout.peBtn, buttonSize));
  form.ResetBtn = MakeButton(form.TabSheet1, "ResetBtn", QStringLiteral("Reset"),
                             QRect(layout.peBtn + QPoint(0, 32), buttonSize));
  return results;
}

// Attaches the handlers of the window's "Close" button and of its "System" page. The windows
// call this only once everything is built, so that building runs no handler.
template <class Form>
void ConnectSystemHandlers(Form& form) {
  QObject::connect(form.CloseBtn, &QPushButton::clicked, &form, &Form::CloseBtnClick);
  QObject::connect(form.PeBtn, &QPushButton::clicked, &form, &Form::PeBtnClick);
  QObject::connect(form.ResetBtn, &QPushButton::clicked, &form, &Form::ResetBtnClick);
  form.TrackBarStd->OnChange = [&form] { form.TrackBarStdChange(); };
  form.TrackBarMean->OnChange = [&form] { form.TrackBarMeanChange(); };
  form.TrackBarG1->OnChange = [&form] { form.TrackBarG1Change(); };
  form.TrackBarPith->OnChange = [&form] { form.TrackBarPithChange(); };
  form.TrackBarChartLeftAxisMax->OnChange = [&form] { form.TrackBarChartLeftAxisMaxChange(); };
}

}  // namespace trelvane
