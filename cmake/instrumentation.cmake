# SPDX-License-Identifier: GPL-3.0-or-later
# Instrumented builds: sanitizers for the test suite, libFuzzer for the
# harnesses under tests/fuzz. Every target of this project is ours (the
# libraries come prebuilt from Debian), so the flags go on all of them.
option(TERNAVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TERNAVIK_FUZZ "Build the libFuzzer harnesses, sanitized (clang only)" OFF)
option(TERNAVIK_TSAN "Build with ThreadSanitizer" OFF)

if(TERNAVIK_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TERNAVIK_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++-14")
endif()

if(TERNAVIK_TSAN AND (TERNAVIK_SANITIZE OR TERNAVIK_FUZZ))
  message(FATAL_ERROR "ThreadSanitizer does not go together with AddressSanitizer: build TERNAVIK_TSAN on its own")
endif()

if(TERNAVIK_SANITIZE OR TERNAVIK_FUZZ)
  # Any report ends the process, so a test or a fuzzer run fails on it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(TERNAVIK_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(TERNAVIK_FUZZ)
  # Coverage feedback from our libraries too, not only from the harnesses.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
