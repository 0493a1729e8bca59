#include "common/ui/chart_group.h"

#include <algorithm>
#include <memory>

namespace trelvane {

void ChartGroup::Align(Chart* drawing) {
  // Measuring another member brings its data up to date, which must not start another alignment.
  if (aligning_) return;
  aligning_ = true;
  int common = 0;
  for (Chart* member : members_) {
    if (member != drawing) member->SyncData();
    common = std::max(common, member->NeededLeftMargin());
  }
  for (Chart* member : members_) {
    if (member->SetLeftMarginAtLeast(common) && member != drawing) member->QueueReplot();
  }
  aligning_ = false;
}

void ChartGroup::Leave(Chart* member) { std::erase(members_, member); }

void ShareLeftMargin(std::initializer_list<Chart*> charts) {
  const auto group = std::make_shared<ChartGroup>(std::vector<Chart*>(charts));
  for (Chart* chart : charts) chart->group_ = group;
}

}  // namespace trelvane
