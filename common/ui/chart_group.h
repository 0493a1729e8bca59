// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>
#include <vector>

namespace trelvane {

// A chart as the group that shares its left margin sees it. Called on the GUI thread.
class MarginGroupMember {
 public:
  // Brings what the member will draw up to date, without drawing it.
  virtual void SyncData() = 0;
  // The left margin the member's vertical axis needs at its size for its current range.
  virtual int NeededLeftMargin() = 0;
  // Sets the member's least left margin; true when it changed.
  virtual bool SetLeftMarginAtLeast(int pixels) = 0;
  // Redraws the member soon after, in a later turn of the event loop.
  virtual void QueueReplot() = 0;

 protected:
  ~MarginGroupMember() = default;
};

// The charts of one ShareLeftMargin call (chart.h). Each member holds the group; the group knows
// its members until they leave.
class ChartGroup {
 public:
  explicit ChartGroup(std::vector<MarginGroupMember*> members) : members_(std::move(members)) {}

  // Before `drawing` is drawn: every member's least left margin becomes the widest that any member
  // needs. Members other than `drawing` whose margin changes are redrawn soon after.
  void Align(MarginGroupMember* drawing);
  void Leave(MarginGroupMember* member);

 private:
  std::vector<MarginGroupMember*> members_;
  bool aligning_ = false;
};

}  // namespace trelvane
