#pragma once

#include "common/ui/chart.h"

#include <vector>

namespace trelvane {

// The charts of one ShareLeftMargin call. Each member holds the group; the group knows its members
// until they leave.
class ChartGroup {
 public:
  explicit ChartGroup(std::vector<Chart*> members) : members_(std::move(members)) {}

  // Before `drawing` is drawn: every member's least left margin becomes the widest that any member
  // needs. Members other than `drawing` whose margin changes are redrawn soon after.
  void Align(Chart* drawing);
  void Leave(Chart* member);

 private:
  std::vector<Chart*> members_;
  bool aligning_ = false;
};

}  // namespace trelvane
