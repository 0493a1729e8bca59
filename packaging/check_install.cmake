# Installs a build into a scratch prefix and checks the result as a desktop would read it, and
# that a fresh machine gets every tool the Debian package is made with.
# Run with: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=...
#   -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DINSTALL_DEPS=... -DPACKAGE_TOOLS=...
#   -P check_install.cmake
# Every fault is reported, then the script fails once at the end.
cmake_minimum_required(VERSION 3.25)

set(faults "")
macro(Fault text)
  string(APPEND faults "${text}\n")
endmacro()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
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

# Exactly these files, at the paths the freedesktop.org menu, icon theme and AppStream
# standards name: anything more would also end up in the package.
set(expected
  bin/trelvane
  share/applications/${APP_ID}.desktop
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/metainfo/${APP_ID}.metainfo.xml
  share/doc/trelvane/copyright)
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
endif()

# The AppStream metadata: valid, about this desktop entry and this version.
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${metainfo}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    Fault("appstreamcli rejects the metadata:\n${output}")
  endif()
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<id>${APP_ID}</id>")
    Fault("the metadata's id is not ${APP_ID}")
  endif()
  if(NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    Fault("the metadata does not launch ${APP_ID}.desktop")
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
message(STATUS "${count} files installed where a desktop finds them; entry and metadata valid")
