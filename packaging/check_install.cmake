# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a build into a scratch prefix and checks the result as a desktop would read it, and
# that a fresh machine gets every tool the Debian package is made with.
# Run with: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=...
#   -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DAPPSTREAM_UTIL=... -DUPDATE_MIME_DATABASE=...
#   -DMIME_DATABASE=... -DINSTALL_DEPS=... -DLESSONS_DIR=... -DMAN_PAGE=... -DCHANGELOG=...
#   -DGZIP=... -DPACKAGE_TOOLS=... -P check_install.cmake
# MIME_DATABASE is a scratch folder, outside PREFIX, for a MIME database built from what installed.
# Every fault is reported, then the script fails once at the end.
cmake_minimum_required(VERSION 3.25)

set(faults "")
macro(Fault text)
  string(APPEND faults "${text}\n")
endmacro()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI APPSTREAM_UTIL UPDATE_MIME_DATABASE)
  if(NOT ${tool} OR ${tool} MATCHES "NOTFOUND$")
    message(FATAL_ERROR "${tool} is missing: run scripts/install-deps.sh, then configure again")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE installResult OUTPUT_VARIABLE installOutput ERROR_VARIABLE installOutput)
if(NOT installResult EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${installOutput}")
endif()

# The type of the exercise files, which the MIME package defines and the entry and metadata name.
set(exerciseType application/x-trelvane-exercise)

# Exactly these files, at the paths the freedesktop.org menu, icon theme, AppStream and
# shared MIME standards name: anything more would also end up in the package.
set(expected
  bin/trelvane
  share/applications/${APP_ID}.desktop
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/metainfo/${APP_ID}.metainfo.xml
  share/mime/packages/${APP_ID}.xml
  share/man/man1/trelvane.1.gz
  share/doc/trelvane/changelog.gz
  share/doc/trelvane/copyright)
# Every bundled lesson, at the path the program finds it beside itself.
file(GLOB bundledLessons RELATIVE ${LESSONS_DIR} ${LESSONS_DIR}/*.trelvane)
list(LENGTH bundledLessons lessonCount)
if(lessonCount LESS 6)
  Fault("only ${lessonCount} bundled lessons in ${LESSONS_DIR}")
endif()
foreach(lesson IN LISTS bundledLessons)
  list(APPEND expected share/trelvane/lessons/${lesson})
endforeach()
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(path IN LISTS expected)
  if(NOT path IN_LIST installed)
    Fault("not installed: ${path}")
  endif()
endforeach()
foreach(path IN LISTS installed)
  if(NOT path IN_LIST expected)
    Fault("installed but not part of the program: ${path}")
  endif()
endforeach()

execute_process(COMMAND test -x ${PREFIX}/bin/trelvane RESULT_VARIABLE notExecutable)
if(notExecutable)
  Fault("bin/trelvane is not executable")
endif()
execute_process(COMMAND ldd ${PREFIX}/bin/trelvane OUTPUT_VARIABLE lddOutput)
if(lddOutput MATCHES "not found")
  Fault("bin/trelvane links libraries that are not found:\n${lddOutput}")
endif()

# A PNG starts with its 8-byte signature, then the IHDR chunk: length, type, width, height.
foreach(size IN LISTS ICON_SIZES)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} header LIMIT 24 HEX)
    math(EXPR hexSize "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" hexSize ${hexSize})
    string(LENGTH ${hexSize} digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT 0 ${padding} zeros)
    set(dimension "${zeros}${hexSize}")
    if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${dimension}${dimension}")
      Fault("${size}x${size} icon is not a ${size}x${size} PNG (header ${header})")
    endif()
  endif()
endforeach()

# The desktop entry: valid without even a hint (one about two main categories means the program
# is listed twice in a menu), and naming what was installed.
set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
if(EXISTS ${desktop})
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "(error|warning|hint):")
    Fault("desktop-file-validate rejects the desktop entry:\n${output}")
  endif()
  file(STRINGS ${desktop} execLine REGEX "^Exec=")
  file(STRINGS ${desktop} iconLine REGEX "^Icon=")
  # The match first, on its own: if() expands ${CMAKE_MATCH_1} before it runs the MATCHES.
  set(program "")
  if(execLine MATCHES "^Exec=([^ ]+)")
    set(program ${CMAKE_MATCH_1})
  endif()
  if(program STREQUAL "" OR NOT EXISTS ${PREFIX}/bin/${program})
    Fault("the desktop entry's '${execLine}' names no installed program")
  endif()
  if(NOT iconLine STREQUAL "Icon=${APP_ID}")
    Fault("the desktop entry's '${iconLine}' is not the installed icon ${APP_ID}")
  endif()
  # A double-click on an exercise file, or several dropped on the entry, hands their paths to
  # the program, whose command line opens each.
  if(NOT execLine MATCHES " %F$")
    Fault("the desktop entry's '${execLine}' does not pass the files it opens (%F)")
  endif()
  # Read whole: file(STRINGS) would escape the list's semicolons.
  file(READ ${desktop} desktopText)
  if(NOT desktopText MATCHES "\nMimeType=([^\n]*;)?${exerciseType};")
    Fault("the desktop entry does not declare that it opens ${exerciseType}")
  endif()
endif()

# The AppStream metadata: valid without even a warning or a hint (only pedantic remarks pass),
# as the two validators software centres use read it, about this desktop entry and this version,
# and under the licences the copyright file gives.
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  execute_process(COMMAND ${APPSTREAMCLI} validate --strict --no-net --no-color ${metainfo}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    Fault("appstreamcli rejects the metadata:\n${output}")
  endif()
  execute_process(COMMAND ${APPSTREAM_UTIL} validate-relax --nonet ${metainfo}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    Fault("appstream-util rejects the metadata:\n${output}")
  endif()
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<id>${APP_ID}</id>")
    Fault("the metadata's id is not ${APP_ID}")
  endif()
  if(NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    Fault("the metadata does not launch ${APP_ID}.desktop")
  endif()
  if(NOT text MATCHES "<project_license>GPL-3.0-or-later</project_license>" OR
     NOT text MATCHES "<metadata_license>CC0-1.0</metadata_license>")
    Fault("the metadata does not give the program's licence GPL-3.0-or-later and its own CC0-1.0")
  endif()
  if(NOT text MATCHES "<mediatype>${exerciseType}</mediatype>")
    Fault("the metadata does not say the program opens ${exerciseType}")
  endif()
  if(NOT text MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
    Fault("the metadata's newest release is '${CMAKE_MATCH_1}', the project's version ${VERSION}")
  endif()
  foreach(page System Simulation Theory Curves)
    if(NOT text MATCHES "The ${page} page")
      Fault("the metadata's description does not present the ${page} page")
    endif()
  endforeach()
endif()

# The MIME type, as a desktop reads it: a MIME database built from the installed package alone.
# update-mime-database reports a malformed file but still succeeds, so its output is checked too.
# The database must know *.trelvane as a Trelvane exercise, a kind of JSON, and recognise a file
# by its first member as the program writes it.
set(mimePackage ${PREFIX}/share/mime/packages/${APP_ID}.xml)
if(EXISTS ${mimePackage})
  set(database ${MIME_DATABASE}/mime)
  file(REMOVE_RECURSE ${MIME_DATABASE})
  file(COPY ${mimePackage} DESTINATION ${database}/packages)
  # With the scratch folder as the only data folder, the tool does not warn that desktops
  # would not look there.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${MIME_DATABASE}
      XDG_DATA_DIRS=${MIME_DATABASE} ${UPDATE_MIME_DATABASE} ${database}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "[Ee]rror|[Ff]ail|[Ww]arning")
    Fault("update-mime-database rejects the MIME package:\n${output}")
  endif()
  set(globs "")
  if(EXISTS ${database}/globs2)
    file(STRINGS ${database}/globs2 globs REGEX "^[0-9]+:${exerciseType}:")
  endif()
  if(NOT globs MATCHES "^[0-9]+:${exerciseType}:\\*\\.trelvane$")
    Fault("the MIME database does not name x.trelvane a ${exerciseType} (globs2: '${globs}')")
  endif()
  set(parents "")
  if(EXISTS ${database}/subclasses)
    file(STRINGS ${database}/subclasses parents REGEX "^${exerciseType} ")
  endif()
  if(NOT parents STREQUAL "${exerciseType} application/json")
    Fault("the MIME database does not take ${exerciseType} for JSON (subclasses: '${parents}')")
  endif()
  set(typeFile ${database}/${exerciseType}.xml)
  set(typeText "")
  if(EXISTS ${typeFile})
    file(READ ${typeFile} typeText)
  endif()
  if(NOT typeText MATCHES "<comment>Trelvane exercise</comment>")
    Fault("the MIME database does not call ${exerciseType} 'Trelvane exercise'")
  endif()
  # The magic file holds NUL bytes, which a CMake string cannot: compared in hexadecimal.
  set(magicHex "")
  if(EXISTS ${database}/magic)
    file(READ ${database}/magic magicHex HEX)
  endif()
  string(HEX "\"format\": \"trelvane-exercise\"" writtenHeaderHex)
  if(NOT magicHex MATCHES "${writtenHeaderHex}")
    Fault("the MIME database does not recognise an exercise by its first member")
  endif()
endif()

# The manual page where man looks for it and the changelog where Debian does: the sources' texts,
# compressed. The changelog's newest entry is this version.
foreach(pair "share/man/man1/trelvane.1.gz=${MAN_PAGE}"
             "share/doc/trelvane/changelog.gz=${CHANGELOG}")
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 path)
  list(GET pair 1 source)
  if(EXISTS ${PREFIX}/${path})
    execute_process(COMMAND ${GZIP} -d -c ${PREFIX}/${path}
      RESULT_VARIABLE result OUTPUT_VARIABLE installedText ERROR_VARIABLE error)
    file(READ ${source} sourceText)
    if(NOT result EQUAL 0)
      Fault("${path} is not a gzip file: ${error}")
    elseif(NOT installedText STREQUAL sourceText)
      Fault("${path} does not hold ${source}")
    endif()
  endif()
endforeach()
file(STRINGS ${CHANGELOG} newestEntry LIMIT_COUNT 1)
if(NOT newestEntry MATCHES "^trelvane \\(${VERSION}\\) ")
  Fault("the changelog's newest entry '${newestEntry}' is not version ${VERSION}")
endif()

# The copyright file, where Debian looks for it, in the machine-readable format.
set(copyright ${PREFIX}/share/doc/trelvane/copyright)
if(EXISTS ${copyright})
  file(STRINGS ${copyright} copyrightLines)
  list(GET copyrightLines 0 formatLine)
  set(dep5 "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  if(NOT formatLine STREQUAL "Format: ${dep5}")
    Fault("the copyright file does not start with 'Format: ${dep5}'")
  endif()
  foreach(field Files Copyright License)
    if(NOT copyrightLines MATCHES "(^|;)${field}: [^;]")
      Fault("the copyright file has no ${field} field")
    endif()
  endforeach()
  # Its paragraphs, split at blank lines once what a CMake list would split or join at is gone:
  # each group of files with its licence, and the text of each licence a group names.
  file(READ ${copyright} copyrightText)
  string(REGEX REPLACE "[][;]" " " copyrightText "${copyrightText}")
  string(REGEX REPLACE "\n\n+" ";" paragraphs "${copyrightText}")
  set(groups "")
  set(namedLicences "")
  set(licenceTexts "")
  foreach(paragraph IN LISTS paragraphs)
    if(paragraph MATCHES "^Files: ([^\n]+)\n(.*\n)?License: ([^\n]+)(\n|$)")
      list(APPEND groups "${CMAKE_MATCH_1}=${CMAKE_MATCH_3}")
      set(licence "${CMAKE_MATCH_3}")
      # A group may give its licence's text itself, in lines that follow the License line.
      if(NOT paragraph MATCHES "\nLicense: [^\n]+\n ")
        list(APPEND namedLicences "${licence}")
      endif()
    elseif(paragraph MATCHES "^License: ([^\n]+)\n ")
      list(APPEND licenceTexts "${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_1 STREQUAL "GPL-3+" AND
         NOT paragraph MATCHES "/usr/share/common-licenses/GPL-3")
        Fault("the copyright file's GPL-3+ text does not point to the system's copy of the GPL 3")
      endif()
    endif()
  endforeach()
  # The program is under the GPL 3 or later, the bundled lessons under CC-BY-4.0 and the
  # metadata under CC0-1.0, as LICENSE, lessons/LICENSE.md and the metadata itself say.
  foreach(group "*=GPL-3+" "lessons/*=CC-BY-4.0"
                "packaging/${APP_ID}.metainfo.xml=CC0-1.0")
    if(NOT group IN_LIST groups)
      Fault("the copyright file has no group '${group}' (its groups: ${groups})")
    endif()
  endforeach()
  foreach(licence IN LISTS namedLicences)
    if(NOT licence IN_LIST licenceTexts)
      Fault("the copyright file names the licence ${licence} but does not give its text")
    endif()
  endforeach()
endif()

# The package's settings as cpack reads them: a maintainer with an address, and a description
# that presents every page.
include(${BUILD_DIR}/CPackConfig.cmake)
if(NOT CPACK_PACKAGE_CONTACT MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  Fault("the package's maintainer '${CPACK_PACKAGE_CONTACT}' is not 'Name <address>'")
endif()
foreach(page System Simulation Theory Curves)
  if(NOT CPACK_PACKAGE_DESCRIPTION MATCHES "${page} \\(")
    Fault("the package description does not present the ${page} page")
  endif()
endforeach()

# `cpack -G DEB` stops when a tool it runs is missing, and a machine that built the program need
# not have it: the package list of install-deps.sh must name the package of each one.
file(READ ${INSTALL_DEPS} depsScript)
if(NOT depsScript MATCHES "\npackages=\(([^)]*)\)")
  Fault("no packages=( ... ) list in ${INSTALL_DEPS}")
endif()
string(REGEX REPLACE "#[^\n]*" "" depsList "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \t\n]+" ";" depsList "${depsList}")
foreach(toolAndPackage IN LISTS PACKAGE_TOOLS)
  string(REPLACE "=" ";" pair ${toolAndPackage})
  list(GET pair 0 tool)
  list(GET pair 1 package)
  if(NOT package IN_LIST depsList)
    Fault("install-deps.sh does not install ${package}, which brings ${tool} for cpack -G DEB")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}")
endif()
list(LENGTH installed count)
message(STATUS
  "${count} files installed where a desktop finds them; entry, metadata and MIME type valid")
