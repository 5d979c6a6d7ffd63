# SPDX-License-Identifier: MIT
# Run while installing (cmake/QuelloryInstall.cmake sets the quellory_desktop_* names): writes
# the desktop entry with the way the desktop starts the program. Where bin/ is a folder on
# every session's PATH, /usr/bin or /usr/local/bin, the entry names the program alone, as
# distributions want. Anywhere else, ~/.local for one, it names the link in bin/ by its full
# path: the desktop session need not have that bin/ on its PATH (Debian's ~/.profile adds
# ~/.local/bin only at a login after the folder came to be).
set(link "${CMAKE_INSTALL_PREFIX}/${quellory_desktop_bindir}/quellory")
cmake_path(NORMAL_PATH link)
if(link STREQUAL "/usr/bin/quellory" OR link STREQUAL "/usr/local/bin/quellory")
    set(quellory_exec quellory)
    set(quellory_try_exec quellory)
else()
    # Exec takes a path with a space or another character the entry's rules reserve in
    # quotes, with ", `, $ and the backslash escaped by a backslash; a percent sign doubled.
    set(quellory_exec "${link}")
    if(link MATCHES "[^-A-Za-z0-9/._+,:@=%]")
        foreach(character "\\" "\"" "`" "$")
            string(REPLACE "${character}" "\\${character}" quellory_exec "${quellory_exec}")
        endforeach()
        set(quellory_exec "\"${quellory_exec}\"")
    endif()
    string(REPLACE "%" "%%" quellory_exec "${quellory_exec}")
    # Both values are strings of the entry, whose own escaping doubles every backslash.
    string(REPLACE "\\" "\\\\" quellory_exec "${quellory_exec}")
    string(REPLACE "\\" "\\\\" quellory_try_exec "${link}")
endif()
configure_file("${quellory_desktop_template}" "${quellory_desktop_file}" @ONLY)
file(INSTALL "${quellory_desktop_file}"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/${quellory_desktop_destination}")
