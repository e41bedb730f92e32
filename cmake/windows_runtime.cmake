# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows program of this tree loads besides itself, as it ships: the
# DLLs in its own folder and Qt's plugins in the subfolders where Qt looks for
# them beside the program. The packages carry exactly these, and the tests run
# with exactly these beside them, so a plugin left out here fails a test.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(SDL2 REQUIRED CONFIG)
find_package(libjpeg-turbo REQUIRED CONFIG)
include(${CMAKE_CURRENT_LIST_DIR}/mingw_runtime.cmake)

set(TERNAVIK_WINDOWS_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets SDL2::SDL2 libjpeg-turbo::jpeg)
# Every Qt plugin the program loads: the window system, the native look of
# the question and the menu, and the .ico reader for the counting car.
set(TERNAVIK_WINDOWS_QT_PLUGINS Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin Qt6::QICOPlugin)

# ternavik_windows_runtime(out): the files as "subfolder|path" pairs, with
# "." for the program's own folder.
function(ternavik_windows_runtime out)
  set(files)
  foreach(target ${TERNAVIK_WINDOWS_LIBRARIES})
    get_target_property(dll ${target} IMPORTED_LOCATION_RELEASE)
    list(APPEND files ".|${dll}")
  endforeach()
  foreach(plugin ${TERNAVIK_WINDOWS_QT_PLUGINS})
    get_target_property(type ${plugin} QT_PLUGIN_TYPE)
    get_target_property(dll ${plugin} IMPORTED_LOCATION_RELEASE)
    list(APPEND files "${type}|${dll}")
  endforeach()
  ternavik_mingw_runtime_dlls(mingw_dlls)
  foreach(dll ${mingw_dlls})
    list(APPEND files ".|${dll}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# ternavik_windows_runtime_beside(folder): puts the files beside the programs
# that the build writes into `folder`, as they stand in an installed one.
function(ternavik_windows_runtime_beside folder)
  ternavik_windows_runtime(files)
  foreach(entry ${files})
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 subfolder)
    list(GET pair 1 dll)
    get_filename_component(name ${dll} NAME)
    configure_file(${dll} ${folder}/${subfolder}/${name} COPYONLY)
  endforeach()
endfunction()
