# SPDX-License-Identifier: MIT
# The Windows packages of Quellory, built by CPack (`make windows-package`) from the install
# rules: Quellory-<version>-windows-x64.zip, the program folder to unzip anywhere, and
# Quellory-<version>-setup-x64.exe, an NSIS installer with a Start menu entry and an
# uninstaller. The installer's script is our own, cmake/nsis/NSIS.template.in, which CPack
# finds on the module path in place of its own: it installs per user by default and for all
# users on request (see its head).
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Quellory)
set(CPACK_PACKAGE_VENDOR "${QUELLORY_COMPANY_DOMAIN}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Editor for the driver style and number plate of LFS player profiles")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${QUELLORY_WEB_HOST}/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quellory)
set(CPACK_STRIP_FILES ON)
# The zip holds one folder named like the zip; the installer gets its own name.
set(CPACK_PACKAGE_FILE_NAME "Quellory-${PROJECT_VERSION}-windows-x64")
set(quellory_cpack_options "${PROJECT_BINARY_DIR}/QuelloryCPackOptions.cmake")
file(WRITE "${quellory_cpack_options}"
    "if(CPACK_GENERATOR STREQUAL \"NSIS\")\n"
    "    set(CPACK_PACKAGE_FILE_NAME \"Quellory-${PROJECT_VERSION}-setup-x64\")\n"
    "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE "${quellory_cpack_options}")

list(APPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/cmake/nsis")
# What the installer script uses besides CPack's own names.
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icons/quellory.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/icons/quellory.ico")
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP "${PROJECT_SOURCE_DIR}/resources/installer/welcome.bmp")
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP "${CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP}")
set(CPACK_NSIS_MUI_HEADERIMAGE "${PROJECT_SOURCE_DIR}/resources/installer/header.bmp")
set(CPACK_NSIS_URL_INFO_ABOUT "https://${QUELLORY_WEB_HOST}/")
set(CPACK_NSIS_CONTACT "${QUELLORY_EMAIL}")
set(CPACK_NSIS_QUELLORY_COPYRIGHT "${QUELLORY_COPYRIGHT}")
set(CPACK_NSIS_QUELLORY_FILE_VERSION "${QUELLORY_FILE_VERSION}")

include(CPack)
