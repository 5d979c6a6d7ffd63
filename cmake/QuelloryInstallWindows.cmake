# SPDX-License-Identifier: MIT
# Installing Quellory on Windows: one folder that holds the program, the DLLs and Qt plugins it
# loads, its custom-suit folder data\custom_suits\ with the README about the pictures, the
# licences and the players' README.txt. Qt 6.4 brings no windeployqt, so the DLLs are named
# here: Qt's from its imported targets, the compiler's run-time DLLs from the compiler.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)

# The players' texts with Windows line ends, which every Windows editor shows as lines.
set(quellory_windows_texts "${PROJECT_BINARY_DIR}/windows-texts")
configure_file("${PROJECT_SOURCE_DIR}/resources/custom_suits/README.txt"
    "${quellory_windows_texts}/custom_suits/README.txt" @ONLY NEWLINE_STYLE CRLF)
configure_file("${PROJECT_SOURCE_DIR}/resources/windows/README.txt"
    "${quellory_windows_texts}/README.txt" @ONLY NEWLINE_STYLE CRLF)
set(quellory_suits_readme "${quellory_windows_texts}/custom_suits/README.txt")

install(TARGETS quellory RUNTIME DESTINATION .)
install(FILES "${quellory_suits_readme}" DESTINATION data/custom_suits)
install(FILES "${quellory_windows_texts}/README.txt" DESTINATION .)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION .)
# Qt finds its plugins in these folders beside the program.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()

# libstdc++, libgcc and winpthread, which the program and the Qt DLLs link.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
        OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "The compiler's run-time DLL ${dll} was not found")
    endif()
    get_filename_component(file "${file}" REALPATH)
    install(FILES "${file}" DESTINATION .)
endforeach()

# A stripped install (CPack's) strips these DLLs too: install(FILES) leaves them as they are.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
# The licences of what the folder ships besides Quellory: Qt under the LGPL 3, libjpeg-turbo
# linked into the program, and the compiler's run-time DLLs. The dependencies are built from
# the Debian sources of the versions installed here, so the Debian copyright files of those
# versions tell their terms.
foreach(pair "libqt6core6/copyright=Qt.txt" "libjpeg62-turbo/copyright=libjpeg-turbo.txt"
        "mingw-w64-common/copyright=mingw-w64-runtime.txt"
        "gcc-mingw-w64-base/copyright=gcc-runtime.txt")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    if(EXISTS "/usr/share/doc/${from}")
        install(FILES "/usr/share/doc/${from}" DESTINATION licenses RENAME "${to}")
    endif()
endforeach()
foreach(licence LGPL-3 GPL-3)
    if(EXISTS "/usr/share/common-licenses/${licence}")
        install(FILES "/usr/share/common-licenses/${licence}" DESTINATION licenses
            RENAME "${licence}.txt")
    endif()
endforeach()

# The program in the build tree gets the same folder beside it, so that it runs there as it
# runs installed.
add_custom_target(quellory_custom_suits ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${quellory_suits_readme}"
            "$<TARGET_FILE_DIR:quellory>/data/custom_suits/README.txt"
    VERBATIM)
