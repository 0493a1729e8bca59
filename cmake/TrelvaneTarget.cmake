# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Settings every target of our own gets: strict warnings (errors on our code only)
# and no floating-point contraction, so a*b+c is rounded twice exactly as written.
function(trelvane_target_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror
    -ffp-contract=off)
endfunction()

# A pure numeric library: standard C++ only, no Qt.
function(trelvane_core_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  trelvane_target_defaults(${target})
endfunction()

# A widget library: Qt Widgets with moc.
function(trelvane_ui_library target)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC Qt6::Widgets)
  trelvane_target_defaults(${target})
endfunction()
