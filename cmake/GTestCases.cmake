# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Registers a GoogleTest executable's cases with ctest when ctest runs (so a build never runs a
# test executable, which under the sanitizers would cost a start-up each build).
#
# Every test is a ctest test of its own, with one exception: the rows of a value-parameterised
# test (`Prefix/Suite.Test/0`, `/1`, ...) run together as one ctest test, `Prefix/Suite.Test`,
# in one process. A row is usually a few microseconds of work, and a process costs a third of a
# second under the sanitizers: a thousand rows as a thousand processes spent minutes starting
# programs. GoogleTest's output still names each failing row. Typed tests keep a test per type,
# named `Suite.Test<Type>`.
#
#   trelvane_add_gtest_cases(TARGET TIMEOUT SECONDS [ENVIRONMENT VAR=VALUE...])
function(trelvane_add_gtest_cases target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
"set(cmake \"${CMAKE_COMMAND}\")
set(executable \"$<TARGET_FILE:${target}>\")
set(timeout \"${arg_TIMEOUT}\")
set(environment \"${arg_ENVIRONMENT}\")
include(\"${TRELVANE_GTEST_CASES_LISTER}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

set(TRELVANE_GTEST_CASES_LISTER ${CMAKE_CURRENT_LIST_DIR}/GTestCasesLister.cmake)
