# SPDX-License-Identifier: MIT
# The documents installed beside the README: the manual page, the changelog and the copyright
# file in Debian's machine-readable format, made from LICENSE. The manual page and the
# changelog are installed gzipped, as Debian keeps them, with `gzip -9n` so that the same
# sources give the same bytes. The manual page names the installed folders, which are known
# only when installing (CPack installs under a prefix of its own), so it is filled in then.
find_program(QUELLORY_GZIP gzip REQUIRED)

set(quellory_docs_dir "${PROJECT_BINARY_DIR}/install")
set(quellory_docs_dest "${CMAKE_INSTALL_DATAROOTDIR}/doc/quellory")
set(quellory_changelog "${PROJECT_SOURCE_DIR}/resources/debian/changelog.in")

# The newest entry of the changelog is the version being built.
file(STRINGS "${quellory_changelog}" quellory_changelog_top LIMIT_COUNT 1)
string(REGEX MATCH "^quellory \\(([^)]+)\\)" quellory_changelog_top "${quellory_changelog_top}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "resources/debian/changelog.in starts with version '${CMAKE_MATCH_1}', "
        "but project() says ${PROJECT_VERSION}: add an entry for the new version at its top")
endif()
configure_file("${quellory_changelog}" "${quellory_docs_dir}/changelog" @ONLY)
execute_process(COMMAND "${QUELLORY_GZIP}" -9nc "${quellory_docs_dir}/changelog"
    OUTPUT_FILE "${quellory_docs_dir}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
install(FILES "${quellory_docs_dir}/changelog.gz" DESTINATION "${quellory_docs_dest}")

# The holders from LICENSE's copyright line, and its permission text as the format wants it:
# every line indented by one space, an empty line written as a lone dot.
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" quellory_copyright_holders
    REGEX "^Copyright \\([cC]\\) " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\([cC]\\) " "" quellory_copyright_holders
    "${quellory_copyright_holders}")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" quellory_licence_text)
string(FIND "${quellory_licence_text}" "Permission is hereby granted" quellory_licence_start)
string(SUBSTRING "${quellory_licence_text}" ${quellory_licence_start} -1 quellory_licence_text)
string(STRIP "${quellory_licence_text}" quellory_licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" quellory_licence_text "${quellory_licence_text}")
string(REGEX REPLACE "\n" "\n " quellory_licence_text " ${quellory_licence_text}")
configure_file("${PROJECT_SOURCE_DIR}/resources/debian/copyright.in"
    "${quellory_docs_dir}/copyright" @ONLY)
install(FILES "${quellory_docs_dir}/copyright" DESTINATION "${quellory_docs_dest}")

# The manual page, filled in with the folders under the prefix being installed to.
install(CODE "
    set(PROJECT_VERSION [[${PROJECT_VERSION}]])
    set(QUELLORY_RELEASE_DATE [[${QUELLORY_RELEASE_DATE}]])
    set(quellory_program \"\${CMAKE_INSTALL_PREFIX}/${QUELLORY_INSTALL_PKGDIR}/quellory\")
    set(quellory_suits_dir \"\${CMAKE_INSTALL_PREFIX}/${QUELLORY_INSTALL_PKGDIR}/data/custom_suits\")
    set(quellory_doc_dir \"\${CMAKE_INSTALL_PREFIX}/${quellory_docs_dest}\")
    configure_file([[${PROJECT_SOURCE_DIR}/resources/man/quellory.1.in]]
        [[${quellory_docs_dir}/quellory.1]] @ONLY)
    execute_process(COMMAND [[${QUELLORY_GZIP}]] -9nc [[${quellory_docs_dir}/quellory.1]]
        OUTPUT_FILE [[${quellory_docs_dir}/quellory.1.gz]] COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL [[${quellory_docs_dir}/quellory.1.gz]]
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
")
