# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the manual page trelvane(1) against the program: its OPTIONS section names exactly the
# options `trelvane --help` prints, each with the same value name; it has the sections a manual
# page of a command is read for; its header names the version `trelvane --version` prints; and
# man renders it without a warning (lintian's own test of a manual page).
# Run with: cmake -DPROGRAM=... -DMAN_PAGE=... -DMAN=... -P check_manual_page.cmake
# Every fault is reported, then the script fails once at the end.
cmake_minimum_required(VERSION 3.25)

set(faults "")
macro(Fault text)
  string(APPEND faults "${text}\n")
endmacro()

if(NOT MAN OR MAN MATCHES "NOTFOUND$")
  message(FATAL_ERROR "man is missing: run scripts/install-deps.sh, then configure again")
endif()

# The options as the help prints them, from the "Options:" block: "  -h, --help    Displays..."
# or "  --curve <FILE>    Runs...", a long description going on in lines indented further.
execute_process(COMMAND ${PROGRAM} --help
  RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "trelvane --help ended with ${result}: ${error}")
endif()
# Split into lines as a CMake list, which would also split at a ";" and join lines between
# unbalanced brackets: neither means anything in an option's name.
string(REGEX REPLACE "[][;]" " " help "${help}")
string(REPLACE "\n" ";" helpLines "${help}")
set(inOptions FALSE)
set(helpOptions "")
foreach(line IN LISTS helpLines)
  if(line STREQUAL "Options:")
    set(inOptions TRUE)
  elseif(inOptions AND line MATCHES "^  (-[^ ,]+(, -[^ ,]+)*( <[^>]+>)?)( |$)")
    string(REGEX REPLACE "<([^>]+)>" "\\1" option "${CMAKE_MATCH_1}")
    list(APPEND helpOptions "${option}")
  elseif(inOptions AND NOT line MATCHES "^   ")
    set(inOptions FALSE)  # a blank line, or the next block ("Arguments:")
  endif()
endforeach()
if(helpOptions STREQUAL "")
  Fault("no options found in the output of trelvane --help:\n${help}")
endif()

# The options as the page tags them: the line after each .TP of the OPTIONS section, e.g.
# '.BR \-h ", " \-\-help' or '.BI \-\-curve " FILE"', read without its font macro and quotes.
file(READ ${MAN_PAGE} page)
string(REGEX REPLACE "[][;]" " " page "${page}")
string(REPLACE "\n" ";" pageLines "${page}")
set(section "")
set(sections "")
set(afterTp FALSE)
set(pageOptions "")
set(titleLine "")
foreach(line IN LISTS pageLines)
  if(line MATCHES "^\\.TH ")
    set(titleLine "${line}")
  elseif(line MATCHES "^\\.SH \"?([^\"]+)\"?$")
    set(section "${CMAKE_MATCH_1}")
    list(APPEND sections "${section}")
  elseif(line STREQUAL ".TP")
    set(afterTp TRUE)
    continue()
  elseif(afterTp AND section STREQUAL "OPTIONS")
    string(REGEX REPLACE "^\\.[A-Z]+ " "" tag "${line}")
    string(REPLACE "\\-" "-" tag "${tag}")
    string(REPLACE "\"" "" tag "${tag}")
    string(REGEX REPLACE "  +" " " tag "${tag}")
    string(REPLACE " ," "," tag "${tag}")
    list(APPEND pageOptions "${tag}")
  endif()
  set(afterTp FALSE)
endforeach()

foreach(option IN LISTS helpOptions)
  if(NOT option IN_LIST pageOptions)
    Fault("trelvane --help prints '${option}', which the manual page's OPTIONS do not")
  endif()
endforeach()
foreach(option IN LISTS pageOptions)
  if(NOT option IN_LIST helpOptions)
    Fault("the manual page's OPTIONS give '${option}', which trelvane --help does not")
  endif()
endforeach()

foreach(required NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES "SEE ALSO")
  if(NOT required IN_LIST sections)
    Fault("the manual page has no ${required} section")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version)
string(STRIP "${version}" version)
if(NOT titleLine MATCHES "^\\.TH TRELVANE 1 [0-9-]+ \"([^\"]+)\"" OR
   NOT CMAKE_MATCH_1 STREQUAL version)
  Fault("the manual page's header '${titleLine}' does not name '${version}' as --version does")
endif()

# As lintian renders it: any message on standard error is a fault of the page.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
    ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${MAN_PAGE}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  Fault("man does not render the page cleanly (status ${result}):\n${warnings}")
endif()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
list(LENGTH helpOptions count)
message(STATUS "the manual page gives the ${count} options of trelvane --help and renders cleanly")
