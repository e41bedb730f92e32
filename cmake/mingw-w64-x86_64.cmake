# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64. The posix thread
# model is the one Qt's std::thread and std::mutex need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TERNAVIK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TERNAVIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TERNAVIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TERNAVIK_MINGW_TRIPLE}-windres)

# The cross-built Qt, SDL2 and libjpeg-turbo (tools/windows-sdk prints it).
set(TERNAVIK_WINDOWS_SDK "" CACHE PATH "Folder holding the Windows qt6/ and deps/")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TERNAVIK_WINDOWS_SDK)

# Programs (moc, rcc) come from the build machine; libraries, headers and
# packages only from the target's folders.
set(CMAKE_FIND_ROOT_PATH /usr/${TERNAVIK_MINGW_TRIPLE})
if(TERNAVIK_WINDOWS_SDK)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TERNAVIK_WINDOWS_SDK}/qt6 ${TERNAVIK_WINDOWS_SDK}/deps)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the PE headers, so that the same sources link to the same
# bytes (strip stamps the packed copies with SOURCE_DATE_EPOCH instead).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
