# SPDX-License-Identifier: MIT
# The Debian package of Quellory, built by CPack (`make package`) from the install rules. Its
# dependencies come from dpkg-shlibdeps, which reads the libraries the program links.

# Windows has packages of its own.
if(WIN32)
    include(QuelloryPackageWindows)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellory)
set(CPACK_PACKAGE_VENDOR "${QUELLORY_DEVELOPER_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "editor for the driver style and number plate of LFS player profiles")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${QUELLORY_WEB_HOST}/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME quellory)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUELLORY_DEVELOPER_NAME} <${QUELLORY_EMAIL}>")
# Not games: Debian keeps that section for the games themselves, and this edits a game's files.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${QUELLORY_WEB_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (dialog buttons, context menus) in the languages the program speaks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description under the summary line; CPack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quellory changes two things in a player profile (.ply) of the driving game
LFS: the driver style, 0 to 33, and the number plate of up to 8 characters.
It shows the player name and a picture of the driver wearing the chosen
style. Every other byte of the profile stays exactly as it was.
.
Own pictures for the custom suits, styles 25 to 32, go into
${CPACK_PACKAGING_INSTALL_PREFIX}/${QUELLORY_INSTALL_PKGDIR}/data/custom_suits/.")

include(CPack)
