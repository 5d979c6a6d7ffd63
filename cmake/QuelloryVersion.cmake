# SPDX-License-Identifier: MIT
# The program's version information in one place: the version comes from project(), the
# maker's details are cache variables that packagers may set. quellory_add_version_info()
# builds the version information into an executable: a VERSIONINFO resource on Windows, the
# version block elsewhere.
set(QUELLORY_COMPANY_DOMAIN "quellory.example" CACHE STRING
    "The maker's web domain, the company name of the version information")
set(QUELLORY_WEB_HOST "www.${QUELLORY_COMPANY_DOMAIN}" CACHE STRING
    "The maker's web host, linked from the About box")
set(QUELLORY_EMAIL "developer@${QUELLORY_COMPANY_DOMAIN}" CACHE STRING
    "The maker's e-mail address, linked from the About box")
set(QUELLORY_COPYRIGHT "Copyright (C) 2026 The Quellory developers" CACHE STRING
    "The copyright line of the version information")

# The id of the program's desktop entry and AppStream metainfo, by which desktops match its
# windows to them: the maker's domain reversed, then the program's name.
string(REPLACE "." ";" quellory_domain_parts "${QUELLORY_COMPANY_DOMAIN}")
list(REVERSE quellory_domain_parts)
list(JOIN quellory_domain_parts "." quellory_reversed_domain)
set(QUELLORY_APP_ID "${quellory_reversed_domain}.Quellory" CACHE STRING
    "Desktop entry and AppStream id of the program")

set(QUELLORY_FILE_DESCRIPTION "Quellory")
set(QUELLORY_INTERNAL_NAME "QLR")
set(QUELLORY_ORIGINAL_FILENAME "QLR.exe")
set(QUELLORY_PRODUCT_NAME "Quellory")
set(QUELLORY_PRODUCT_VERSION "1.0.0.0")
# English (United Kingdom), Western European code page 1252.
set(QUELLORY_VERSION_LANGUAGE 0x0809)
set(QUELLORY_VERSION_CODEPAGE 0x04E4)

foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        set(PROJECT_VERSION_${part} 0)
    endif()
endforeach()
set(QUELLORY_FILE_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")

# Each value as a C++ string literal (QUELLORY_CXX_...) and as a resource-script one
# (QUELLORY_RC_...), so that quotes and backslashes in a packager's values survive.
foreach(name COMPANY_DOMAIN WEB_HOST EMAIL COPYRIGHT FILE_DESCRIPTION INTERNAL_NAME
        ORIGINAL_FILENAME PRODUCT_NAME PRODUCT_VERSION FILE_VERSION APP_ID)
    string(REPLACE "\\" "\\\\" escaped "${QUELLORY_${name}}")
    string(REPLACE "\"" "\\\"" cxx "${escaped}")
    string(REPLACE "\"" "\"\"" rc "${escaped}")
    set(QUELLORY_CXX_${name} "\"${cxx}\"")
    set(QUELLORY_RC_${name} "\"${rc}\"")
endforeach()

set(QUELLORY_ICON_FILE "${PROJECT_SOURCE_DIR}/resources/icons/quellory.ico")
set(QUELLORY_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/resources/version_block.cpp.in"
    "${QUELLORY_GENERATED_DIR}/version_block.cpp" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/resources/version.rc.in"
    "${QUELLORY_GENERATED_DIR}/version.rc" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/ui/MakerInfo.h.in"
    "${QUELLORY_GENERATED_DIR}/ui/MakerInfo.h" @ONLY)

# The function may be called from a project that includes this one, where this file's
# variables are out of sight; the generated sources are therefore kept in a global property.
if(WIN32)
    set_property(GLOBAL PROPERTY QUELLORY_VERSION_SOURCE "${QUELLORY_GENERATED_DIR}/version.rc")
else()
    set_property(GLOBAL PROPERTY QUELLORY_VERSION_SOURCE
        "${QUELLORY_GENERATED_DIR}/version_block.cpp")
endif()

# Builds the program's version information into `target`, which links quellory_core.
function(quellory_add_version_info target)
    get_property(source GLOBAL PROPERTY QUELLORY_VERSION_SOURCE)
    target_sources(${target} PRIVATE "${source}")
endfunction()
