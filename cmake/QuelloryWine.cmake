# SPDX-License-Identifier: MIT
# Running the cross-built Windows programs on the build machine under Wine: the wrapper
# tests/windows/wine-run is configured into the build folder and becomes the cross-compiling
# emulator, so that CTest starts every test program through it.
find_program(QUELLORY_WINE NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine)
find_program(QUELLORY_WINESERVER NAMES wineserver PATHS /usr/lib/wine /usr/lib64/wine)
if(NOT QUELLORY_WINE OR NOT QUELLORY_WINESERVER)
    message(STATUS "Wine not found: the Windows tests cannot run on this machine")
    return()
endif()

# A Unix path as Wine sees it through its drive Z:.
function(quellory_wine_path out path)
    string(REPLACE "/" "\\" windows "${path}")
    set(${out} "Z:${windows}" PARENT_SCOPE)
endfunction()

# The folders of the compiler's run-time DLLs and of the DLLs under each prefix.
set(dll_dirs "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
        OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dir "${file}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND dll_dirs "${dir}")
endforeach()
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND dll_dirs "${prefix}/bin")
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
set(QUELLORY_WINE_PATH "")
foreach(dir IN LISTS dll_dirs)
    quellory_wine_path(windows "${dir}")
    list(APPEND QUELLORY_WINE_PATH "${windows}")
endforeach()
list(JOIN QUELLORY_WINE_PATH ";" QUELLORY_WINE_PATH)

set(QUELLORY_WINE_PREFIX "${PROJECT_BINARY_DIR}/wine-prefix")
quellory_wine_path(QUELLORY_WINE_FONTDIR /usr/share/fonts/truetype/dejavu)
set(QUELLORY_WINE_RUN "${PROJECT_BINARY_DIR}/wine-run")
configure_file("${PROJECT_SOURCE_DIR}/tests/windows/wine-run.in" "${QUELLORY_WINE_RUN}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${QUELLORY_WINE_RUN}")
endif()
