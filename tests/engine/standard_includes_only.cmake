# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an engine file includes anything but a C++ standard header or
# one of the engine's own headers. Qt's headers are already out of the
# engine's reach, but system-wide ones such as SDL's sit in /usr/include and
# would compile; this closes that gap.
# Usage: cmake -DENGINE_DIR=<dir> -P standard_includes_only.cmake
file(GLOB sources "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "no engine sources in '${ENGINE_DIR}'")
endif()

set(offending "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "<([^>]*)>")
      # Standard C++ headers are bare names: <cstdint>, <string_view>.
      set(allowed FALSE)
      if(NOT CMAKE_MATCH_1 MATCHES "[./]")
        set(allowed TRUE)
      endif()
    elseif(line MATCHES "\"([^\"]*)\"")
      set(allowed FALSE)
      if(NOT CMAKE_MATCH_1 MATCHES "/" AND EXISTS "${ENGINE_DIR}/${CMAKE_MATCH_1}")
        set(allowed TRUE)
      endif()
    else()
      set(allowed FALSE)
    endif()
    if(NOT allowed)
      list(APPEND offending "${source}: ${line}")
    endif()
  endforeach()
endforeach()

if(offending)
  list(JOIN offending "\n" report)
  message(FATAL_ERROR "the engine may include only the standard library and itself:\n${report}")
endif()
