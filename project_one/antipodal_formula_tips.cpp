// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas behind Project #1's numbers, as tooltips: the System page's labels sum the grid
// (x = -100, -99.9, ..., 100, each point's density times 0.1) and the Theory page sets the exact
// continuous values beside them. f(x | -A) is the density of the pulse -A, normal about -A with
// deviation s; the pulse +A's is its mirror image, so every error is read off the one density.
#include "common/ui/widgets.h"
#include "project_one/antipodal_window.h"

#include <vector>

using namespace trelvane;

namespace {

const QString kPeak = QStringLiteral("The peak of each density");
const QString kOverlap = QStringLiteral("The area under the smaller of the two densities");
const QString kSendAgain =
    QStringLiteral("A send-again request: the value falls between -G1 and +G1");
const QString kDirect =
    QStringLiteral("A direct wrong decision: the value lies beyond the opposite threshold");
const QString kWrongSign = QStringLiteral("The resent copy is decided with the wrong sign");
const QString kPe =
    QStringLiteral("The probability that a pulse is decided wrongly, at once or after a request");

}  // namespace

void TForm1::AddFormulaTips() {
  LabelADError->setToolTip(
      FormulaTip(QStringLiteral("1 - sum of 0.1 f(x | -A) over the grid"),
                 QStringLiteral("What the sampling loses of a density's area, which is 1")));
  LabelMaxDistrValue->setToolTip(FormulaTip(
      QStringLiteral("max of f(x | -A) over the grid (exact: 1/(s sqrt(2 pi)))"), kPeak));
  LabelOverLapedArea->setToolTip(FormulaTip(
      QStringLiteral("sum of 0.1 min(f(x | -A), f(x | +A)) over the grid (exact: 2 Q(A/s))"),
      kOverlap));
  LabelPQError->setToolTip(
      FormulaTip(QStringLiteral("sum of 0.1 f(x | -A) for -G1 <= x <= G1, 0 for G1 = 0 "
                                "(exact: Phi((G1 + A)/s) - Phi((A - G1)/s))"),
                 kSendAgain));
  LabelPAError->setToolTip(FormulaTip(
      QStringLiteral("sum of 0.1 f(x | -A) for x >= G1 (exact: Q((G1 + A)/s))"), kDirect));
  LabelKError->setToolTip(
      FormulaTip(QStringLiteral("sum of 0.1 f(x | -A) for x >= 0 (exact: Q(A/s))"), kWrongSign));
  LabelPAllError->setToolTip(
      FormulaTip(QStringLiteral("Pe = P(K) Error x PQ1 Error + P(A) Error"), kPe));

  // In the order of the look's rows.
  TabSheet3->SetRowTips({
      FormulaTip(QStringLiteral("Grid: max of f(x | -A); Exact: 1/(s sqrt(2 pi))"), kPeak),
      FormulaTip(QStringLiteral("Exact: 2 Q(A/s)"), kOverlap),
      FormulaTip(QStringLiteral("Exact: Phi((G1 + A)/s) - Phi((A - G1)/s)"), kSendAgain),
      FormulaTip(QStringLiteral("Exact: Q((G1 + A)/s)"), kDirect),
      FormulaTip(QStringLiteral("Exact: Q(A/s)"), kWrongSign),
      FormulaTip(QStringLiteral("P(K) Error x PQ1 Error + P(A) Error"), kPe),
      FormulaTip(QStringLiteral("Grid: the swept G1 of lowest F(G1); Exact: "
                                "G* = s^2/(2A) ln((1 - q)/q), q = Q(A/s), for G1 >= 0"),
                 QStringLiteral("The threshold of lowest Pe (none for Mean 0)")),
      FormulaTip(QStringLiteral("Pe at each best G1"),
                 QStringLiteral("The lowest error probability")),
  });

  // A run of N pulses alternates +A and -A; its decision value averages n samples, deviation
  // s' = s / sqrt(n), and the resent copy is one sample, deviation s.
  TabSheet3->LabelExpectedError->setToolTip(FormulaTip(
      QStringLiteral("(ceil(N/2) P(+A decided -A) + floor(N/2) P(-A decided +A)) / N for the "
                     "run's settings, s' = s/sqrt(n); for noise mean 0: Q((G1 + A)/s') + "
                     "[Phi((G1 + A)/s') - Phi((A - G1)/s')] Q(A/s)"),
      QStringLiteral("What theory expects of the run's Mean Error")));
  TabSheet3->LabelSendAgainRatio->setToolTip(FormulaTip(
      QStringLiteral("requests / N (expected, for noise mean 0: Phi((G1 + A)/s') - "
                     "Phi((A - G1)/s'), s' = s/sqrt(n))"),
      QStringLiteral("How often the run asked for a pulse again, and how often theory expects")));
}
