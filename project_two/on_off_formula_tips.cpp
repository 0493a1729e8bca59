// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas behind Project #2's numbers, as tooltips: the System page's labels sum the grid
// (x = -100, -99.9, ..., 100, each point's density times 0.1) and the Theory page sets the exact
// continuous values beside them. f(x | 0) and f(x | A) are the densities of the pulses 0 and A,
// normal with deviation s.
#include "common/ui/widgets.h"
#include "project_two/on_off_window.h"

using namespace trelvane;

namespace {

const QString kPeak = QStringLiteral("The peak of each density");
const QString kZeroWrong = QStringLiteral("Pulse 0 received at or above G1: decided as A");
const QString kOneWrong = QStringLiteral("Pulse A received at or below G1: decided as 0");
const QString kPe = QStringLiteral("The probability that a pulse is decided wrongly");

}  // namespace

void TForm2::AddFormulaTips() {
  LabelMaxDistrValue->setToolTip(
      FormulaTip(QStringLiteral("max of f(x | 0) over the grid (exact: 1/(s sqrt(2 pi)))"), kPeak));
  LabelPE0Error->setToolTip(
      FormulaTip(QStringLiteral("sum of 0.1 f(x | 0) for x >= G1 (exact: Q(G1/s))"), kZeroWrong));
  LabelPE1Error->setToolTip(FormulaTip(
      QStringLiteral("sum of 0.1 f(x | A) for x <= G1 (exact: Phi((G1 - A)/s))"), kOneWrong));
  LabelPAllError->setToolTip(
      FormulaTip(QStringLiteral("Pe = P2 x PE0 Error + P1 x PE1 Error"), kPe));

  // In the order of the look's rows.
  TabSheet3->SetRowTips({
      FormulaTip(QStringLiteral("Grid: max of f(x | 0); Exact: 1/(s sqrt(2 pi))"), kPeak),
      FormulaTip(QStringLiteral("Exact: Q(G1/s)"), kZeroWrong),
      FormulaTip(QStringLiteral("Exact: Phi((G1 - A)/s)"), kOneWrong),
      FormulaTip(QStringLiteral("P2 PE0 Error + P1 PE1 Error"), kPe),
      FormulaTip(QStringLiteral("Grid: the swept G1 of lowest F(G1); Exact: the MAP threshold "
                                "A/2 + s^2/A ln(P2/P1)"),
                 QStringLiteral("The threshold of lowest Pe (none for Mean 0 or a prior of 0 "
                                "or 1)")),
      FormulaTip(QStringLiteral("Pe at each best G1"),
                 QStringLiteral("The lowest error probability")),
  });

  // A run's decision value averages n samples: deviation s' = s / sqrt(n) about the pulse plus
  // the noise mean m; n1 and n0 count the run's pulses A and 0.
  TabSheet3->LabelExpectedError->setToolTip(FormulaTip(
      QStringLiteral("(n1 Phi((G1 - A - m)/s') + n0 Q((G1 - m)/s')) / N, s' = s/sqrt(n), with "
                     "n1 and n0 the run's pulses A and 0"),
      QStringLiteral("What theory expects of the run's Mean Error")));
}
