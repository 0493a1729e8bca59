// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/chart_group.h"

#include <algorithm>

namespace trelvane {

void ChartGroup::Align(MarginGroupMember* drawing) {
  // Measuring another member brings its data up to date, which must not start another alignment.
  if (aligning_) return;
  aligning_ = true;
  int common = 0;
  for (MarginGroupMember* member : members_) {
    if (member != drawing) member->SyncData();
    common = std::max(common, member->NeededLeftMargin());
  }
  for (MarginGroupMember* member : members_) {
    if (member->SetLeftMarginAtLeast(common) && member != drawing) member->QueueReplot();
  }
  aligning_ = false;
}

void ChartGroup::Leave(MarginGroupMember* member) { std::erase(members_, member); }

}  // namespace trelvane
