# Warnings, sanitizers, and the compiler cache and fast linker where they are installed.

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)

set(TUMBLETTA_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(TUMBLETTA_SANITIZE)
    add_compile_options(-fsanitize=${TUMBLETTA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUMBLETTA_SANITIZE})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without the time stamp a precompiled header is the same from build to build, so the cache can serve it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # Clang reports a deprecated call inside the standard library's own stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
