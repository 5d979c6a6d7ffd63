# SPDX-License-Identifier: MIT
# The languages of Quellory besides English, the language its texts are written in. Each has
# translations/quellory_<language>.ts, kept current with the sources by lupdate
# (`make translations`) and compiled by lrelease into :/i18n/quellory_<language>.qm inside the
# program. Qt's own texts in those languages come from the system's Qt on Linux; the Windows
# build carries them inside the program as :/i18n/qt/qtbase_<language>.qm.
set(QUELLORY_LANGUAGES de fr es it nl pl pt_BR fi)

set(quellory_ts_files)
foreach(language IN LISTS QUELLORY_LANGUAGES)
    list(APPEND quellory_ts_files "${PROJECT_SOURCE_DIR}/translations/quellory_${language}.ts")
endforeach()

# The texts are the windows' and the core's: the core marks its own with
# QUELLORY_TRANSLATE_NOOP (core/program_text.h), which lupdate takes as QT_TRANSLATE_NOOP.
set(quellory_translated_sources)
foreach(target IN ITEMS quellory_ui quellory_core)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    list(TRANSFORM sources PREPEND "${dir}/")
    list(APPEND quellory_translated_sources ${sources})
endforeach()
list(FILTER quellory_translated_sources INCLUDE REGEX "\\.(cpp|h|ui)$")

# No source locations in the .ts files: a line moved in the code changes no translation file.
qt_add_translations(quellory_ui
    TS_FILES ${quellory_ts_files}
    SOURCES ${quellory_translated_sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -locations none -no-obsolete
        -tr-function-alias QT_TRANSLATE_NOOP+=QUELLORY_TRANSLATE_NOOP
    LRELEASE_OPTIONS -nounfinished)

if(WIN32)
    set(quellory_qt_translations "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
    set(quellory_qt_qm_files)
    foreach(language IN LISTS QUELLORY_LANGUAGES)
        set(qm "${quellory_qt_translations}/qtbase_${language}.qm")
        if(NOT EXISTS "${qm}")
            message(FATAL_ERROR "Qt's translation ${qm} is missing: scripts/build-windows-deps "
                "builds it")
        endif()
        list(APPEND quellory_qt_qm_files "${qm}")
    endforeach()
    qt_add_resources(quellory_ui quellory_qt_translations
        PREFIX /i18n/qt
        BASE "${quellory_qt_translations}"
        FILES ${quellory_qt_qm_files})
endif()
