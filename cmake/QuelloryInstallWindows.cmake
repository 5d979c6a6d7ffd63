# SPDX-License-Identifier: MIT
# Installing Quellory on Windows: one folder that holds the program, the DLLs and Qt plugins it
# loads, its custom-suit folder data\custom_suits\ with the players' README, the licence and
# the README. Qt 6.4 brings no windeployqt, so the DLLs are named here: Qt's from its imported
# targets, the compiler's run-time DLLs from the compiler.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)

set(quellory_suits_readme "${PROJECT_SOURCE_DIR}/resources/custom_suits/README.txt")

install(TARGETS quellory RUNTIME DESTINATION .)
install(FILES "${quellory_suits_readme}" DESTINATION data/custom_suits)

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

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION . RENAME README.md)

# The program in the build tree gets the same folder beside it, so that it runs there as it
# runs installed.
add_custom_target(quellory_custom_suits ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${quellory_suits_readme}"
            "$<TARGET_FILE_DIR:quellory>/data/custom_suits/README.txt"
    VERBATIM)
