# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Finds every source, script and CMake file of ours that does not start with its SPDX lines, and
# checks that LICENSE is the GNU GPL version 3 as Debian ships it.
# Run with: cmake -DSOURCE_DIR=... -DGIT=... [-DCOMMON_GPL3=/usr/share/common-licenses/GPL-3]
#   -P check_licence_lines.cmake
# "Ours" is what git tracks, and new files not yet added that git does not ignore, so a build
# folder inside the sources is never read. Outside a git work tree there is no such list: the
# script says so and ctest reports the test as skipped.
# Every fault is reported, then the script fails once at the end.
cmake_minimum_required(VERSION 3.25)

# A source tree unpacked from an archive has no .git (a folder, or a file in a worktree).
if(NOT EXISTS ${SOURCE_DIR}/.git)
  message("${SOURCE_DIR} is not a git work tree: no list of our files to check")
  return()
endif()
if(NOT GIT OR GIT MATCHES "NOTFOUND$")
  message(FATAL_ERROR "git is missing: run scripts/install-deps.sh, then configure again")
endif()
# Paths as they are, unquoted; ours have no newline in them. A tree owned by another user (the
# tests run as root) is read all the same: listing it runs nothing from it.
execute_process(
  COMMAND ${GIT} -C ${SOURCE_DIR} -c safe.directory=* -c core.quotePath=false
    ls-files --cached --others --exclude-standard
  RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "git ls-files failed: ${error}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" files "${listing}")

set(faults "")
set(checked 0)
foreach(path IN LISTS files)
  set(file ${SOURCE_DIR}/${path})
  # Listed by the index but deleted in the work tree: nothing to read.
  if(NOT EXISTS ${file} OR IS_DIRECTORY ${file})
    continue()
  endif()
  set(isSource FALSE)
  if(path MATCHES "\\.(h|cpp|sh|cmake|py)$" OR path MATCHES "(^|/)CMakeLists\\.txt$")
    set(isSource TRUE)
  else()
    # A script without an extension (.ci/run) is known by its "#!".
    file(READ ${file} start LIMIT 2 HEX)
    if(start STREQUAL "2321")
      set(isSource TRUE)
    endif()
  endif()
  if(NOT isSource)
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  # The two lines open the file, after a script's "#!" line: the first four lines at most.
  file(STRINGS ${file} top LIMIT_COUNT 4)
  set(copyrightLine FALSE)
  set(licenceLine FALSE)
  foreach(line IN LISTS top)
    set(year "[0-9][0-9][0-9][0-9]")
    if(line MATCHES "^(//|#) SPDX-FileCopyrightText: ${year}(-${year})? .")
      set(copyrightLine TRUE)
    elseif(line STREQUAL "// SPDX-License-Identifier: GPL-3.0-or-later" OR
           line STREQUAL "# SPDX-License-Identifier: GPL-3.0-or-later")
      set(licenceLine TRUE)
    endif()
  endforeach()
  if(NOT copyrightLine)
    string(APPEND faults "${path}: no 'SPDX-FileCopyrightText: <year> <holder>' line at the top\n")
  endif()
  if(NOT licenceLine)
    string(APPEND faults
      "${path}: no 'SPDX-License-Identifier: GPL-3.0-or-later' line at the top\n")
  endif()
endforeach()

# A listing that found next to nothing would pass without having looked.
if(checked LESS 100)
  string(APPEND faults "only ${checked} sources found in ${SOURCE_DIR}: is the listing right?\n")
endif()

if(NOT EXISTS ${SOURCE_DIR}/LICENSE)
  string(APPEND faults "no LICENSE file\n")
elseif(COMMON_GPL3 AND EXISTS ${COMMON_GPL3})
  file(SHA256 ${SOURCE_DIR}/LICENSE ours)
  file(SHA256 ${COMMON_GPL3} debians)
  if(NOT ours STREQUAL debians)
    string(APPEND faults "LICENSE differs from the GNU GPL version 3 text in ${COMMON_GPL3}\n")
  endif()
else()
  file(STRINGS ${SOURCE_DIR}/LICENSE licenceTop LIMIT_COUNT 2)
  if(NOT licenceTop MATCHES "GNU GENERAL PUBLIC LICENSE;.*Version 3, 29 June 2007")
    string(APPEND faults "LICENSE does not start as the GNU GPL version 3 does\n")
  endif()
endif()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "${checked} sources, scripts and CMake files carry their SPDX lines")
