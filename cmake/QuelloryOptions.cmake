# SPDX-License-Identifier: MIT
# One place for the language standard and the warnings every Quellory target builds with.
add_library(quellory_options INTERFACE)
target_compile_features(quellory_options INTERFACE cxx_std_20)
target_compile_options(quellory_options INTERFACE
    $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:
        -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual
        -Wnon-virtual-dtor -Wcast-qual>
    $<$<AND:$<BOOL:${QUELLORY_WERROR}>,$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>>:-Werror>)
set(CMAKE_CXX_EXTENSIONS OFF)

# The sanitizer build: any error report ends the program, so that a test that meets one fails.
if(QUELLORY_SANITIZE)
    set(quellory_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(quellory_options INTERFACE ${quellory_sanitizers}
        -fno-omit-frame-pointer)
    target_link_options(quellory_options INTERFACE ${quellory_sanitizers})
endif()

# Optimised builds for Linux are hardened as Debian hardens its packages: the checked forms
# of the C library's buffer functions, and a relocation table made read-only once it is bound
# at start-up.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_compile_definitions(quellory_options INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    target_link_options(quellory_options INTERFACE LINKER:-z,relro,-z,now)
endif()
