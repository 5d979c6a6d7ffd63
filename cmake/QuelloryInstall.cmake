# SPDX-License-Identifier: MIT
# Installing Quellory on a freedesktop system. The program looks for its custom-suit folder
# data/custom_suits/ beside its own executable, so the executable lives in a folder of its own
# under the library directory with that folder beside it, and bin/ holds only a relative
# symbolic link to it (the program resolves its real path through the link). Around it: the
# icon in the hicolor theme at every size, the desktop entry, the AppStream metainfo, the
# README, and the manual page, changelog and copyright file of QuelloryDocs.
if(WIN32)
    include(QuelloryInstallWindows)
    return()
endif()

include(GNUInstallDirs)

set(QUELLORY_INSTALL_PKGDIR "${CMAKE_INSTALL_LIBDIR}/quellory" CACHE STRING
    "Folder of the program and its data/custom_suits/, relative to the prefix")
set(QUELLORY_DEVELOPER_NAME "The Quellory developers" CACHE STRING
    "The maker's name in the AppStream metainfo and the package's maintainer field")
# The day the version in project() was released: the date of the changelog's newest entry,
# whose version QuelloryDocs checks against project(), so that the two change together.
file(STRINGS "${PROJECT_SOURCE_DIR}/resources/debian/changelog.in" quellory_release_line
    REGEX "^ -- " LIMIT_COUNT 1)
if(NOT quellory_release_line MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "resources/debian/changelog.in: the newest entry has no date line")
endif()
set(quellory_release_day "${CMAKE_MATCH_1}")
set(quellory_release_year "${CMAKE_MATCH_3}")
set(quellory_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND quellory_months "${CMAKE_MATCH_2}" quellory_release_month)
math(EXPR quellory_release_month "${quellory_release_month} + 1")
if(quellory_release_month EQUAL 0)
    message(FATAL_ERROR "resources/debian/changelog.in: unknown month in '${quellory_release_line}'")
endif()
string(LENGTH "${quellory_release_day}" quellory_release_day_digits)
if(quellory_release_day_digits EQUAL 1)
    set(quellory_release_day "0${quellory_release_day}")
endif()
if(quellory_release_month LESS 10)
    set(quellory_release_month "0${quellory_release_month}")
endif()
set(QUELLORY_RELEASE_DATE "${quellory_release_year}-${quellory_release_month}-${quellory_release_day}")

set(quellory_install_dir "${PROJECT_BINARY_DIR}/install")
set(quellory_suits_readme "${PROJECT_SOURCE_DIR}/resources/custom_suits/README.txt")

# The program and its custom-suit folder, which holds only the players' README.
install(TARGETS quellory RUNTIME DESTINATION "${QUELLORY_INSTALL_PKGDIR}")
install(FILES "${quellory_suits_readme}"
    DESTINATION "${QUELLORY_INSTALL_PKGDIR}/data/custom_suits")

# The link in bin/. It is made here and installed as the link it is, relative so that it
# holds under any prefix and DESTDIR.
set(quellory_bindir "${CMAKE_INSTALL_BINDIR}")
set(quellory_link_target "${QUELLORY_INSTALL_PKGDIR}/quellory")
foreach(path quellory_bindir quellory_link_target)
    cmake_path(ABSOLUTE_PATH ${path} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
endforeach()
cmake_path(RELATIVE_PATH quellory_link_target BASE_DIRECTORY "${quellory_bindir}")
file(MAKE_DIRECTORY "${quellory_install_dir}/bin")
file(CREATE_LINK "${quellory_link_target}" "${quellory_install_dir}/bin/quellory" SYMBOLIC)
install(FILES "${quellory_install_dir}/bin/quellory" DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The program icon at every size the artwork provides.
foreach(size 16 24 32 48 64 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/quellory.png"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/quellory.svg"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps")

# The desktop entry, which names the program as the prefix installed to lets the desktop find
# it, and the metainfo with the maker's details made safe for XML.
install(CODE "
    set(quellory_desktop_bindir [[${CMAKE_INSTALL_BINDIR}]])
    set(quellory_desktop_template [[${PROJECT_SOURCE_DIR}/resources/desktop/quellory.desktop.in]])
    set(quellory_desktop_file [[${quellory_install_dir}/${QUELLORY_APP_ID}.desktop]])
    set(quellory_desktop_destination [[${CMAKE_INSTALL_DATAROOTDIR}/applications]])
")
install(SCRIPT "${PROJECT_SOURCE_DIR}/cmake/QuelloryDesktopEntry.cmake")
foreach(name WEB_HOST EMAIL DEVELOPER_NAME)
    string(REPLACE "&" "&amp;" escaped "${QUELLORY_${name}}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE ">" "&gt;" escaped "${escaped}")
    set(QUELLORY_${name}_XML "${escaped}")
endforeach()
configure_file("${PROJECT_SOURCE_DIR}/resources/desktop/quellory.metainfo.xml.in"
    "${quellory_install_dir}/${QUELLORY_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${quellory_install_dir}/${QUELLORY_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")

install(FILES "${PROJECT_SOURCE_DIR}/README.md"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/quellory")
include(QuelloryDocs)

# The program in the build tree gets the same folder beside it, so that it runs there as it
# runs installed and a developer sees where custom suit pictures go.
add_custom_target(quellory_custom_suits ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${quellory_suits_readme}"
            "$<TARGET_FILE_DIR:quellory>/data/custom_suits/README.txt"
    VERBATIM)
