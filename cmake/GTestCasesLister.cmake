# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by ctest (see GTestCases.cmake) with `cmake`, `executable`, `timeout` and `environment` set:
# lists the executable's cases and adds a ctest test for each, the rows of a value-parameterised
# test together. A listing that fails adds one failing test, so a broken executable is never a
# pass.
if(NOT EXISTS "${executable}")
  add_test("${executable}_NOT_BUILT" "${executable}")
  return()
endif()
execute_process(
  COMMAND "${cmake}" -E env ${environment} "${executable}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listingErrors
  RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  get_filename_component(name "${executable}" NAME)
  add_test("${name}_LISTING_FAILED" "${executable}" --gtest_list_tests)
  set_tests_properties("${name}_LISTING_FAILED" PROPERTIES ENVIRONMENT "${environment}")
  return()
endif()

# One ctest test: its name and the GoogleTest filter it runs.
macro(add_case name filter)
  add_test("${name}" "${executable}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES TIMEOUT "${timeout}" ENVIRONMENT "${environment}")
endmacro()
# A single case that GoogleTest skipped is reported as skipped. Not so for the rows run together:
# one skipped row must not make ctest overlook another that failed.
macro(add_single_case name filter)
  add_case("${name}" "${filter}")
  set_tests_properties("${name}" PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endmacro()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(type "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +# TypeParam = (.*))?$")
    # A suite: `Suite.`, or `Prefix/Suite/0.  # TypeParam = Type` for a typed one.
    set(suite "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[A-Za-z_][A-Za-z0-9_]*::" "" type "${CMAKE_MATCH_3}")
  elseif(line MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    if(test MATCHES "^DISABLED_" OR suite MATCHES "(^|/)DISABLED_")
      continue()
    endif()
    if(test MATCHES "^(.*)/[^/]+$")
      # A row of a value-parameterised test: its test runs every row once.
      set(stem "${suite}.${CMAKE_MATCH_1}")
      if(NOT DEFINED "grouped ${stem}")
        set("grouped ${stem}" TRUE)
        add_case("${stem}" "${stem}/*")
      endif()
    elseif(type)
      string(REGEX REPLACE "/[0-9]+$" "" plainSuite "${suite}")
      add_single_case("${plainSuite}.${test}<${type}>" "${suite}.${test}")
    else()
      add_single_case("${suite}.${test}" "${suite}.${test}")
    endif()
  endif()
endforeach()
