// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace trelvane::testing {

// Sets the C and C++ global locales (e.g. "de_DE.UTF-8", whose decimal separator is a comma)
// for the lifetime of the object. Active() is false when the system lacks the locale. The tests
// set it on the main thread while no other thread of theirs runs, so setlocale's lack of thread
// safety does not matter here.
// NOLINTBEGIN(concurrency-mt-unsafe)
class ScopedCLocale {
 public:
  explicit ScopedCLocale(const char* name)
      : previousC_(std::setlocale(LC_ALL, nullptr)), previousCpp_(std::locale()) {
    active_ = std::setlocale(LC_ALL, name) != nullptr;
    if (active_) std::locale::global(std::locale(name));
  }
  ~ScopedCLocale() {
    std::setlocale(LC_ALL, previousC_.c_str());
    std::locale::global(previousCpp_);
  }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

  bool Active() const { return active_; }

 private:
  std::string previousC_;
  std::locale previousCpp_;
  bool active_ = false;
};
// NOLINTEND(concurrency-mt-unsafe)

}  // namespace trelvane::testing
