# How sources are compiled: flags by flavour, ccache and the precompiled header.

set(VELMORA_FLAVOUR dev CACHE STRING "dev, release, fuzz or tsan")

if(DEFINED ENV{XDG_CACHE_HOME})
    set(VELMORA_CACHE_DIR $ENV{XDG_CACHE_HOME}/velmora)
else()
    set(VELMORA_CACHE_DIR $ENV{HOME}/.cache/velmora)
endif()

set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=undefined)
# The thread sanitizer cannot share a build with the address sanitizer; it keeps the undefined-behaviour one.
if(VELMORA_FLAVOUR STREQUAL tsan)
    set(sanitizers -fsanitize=thread,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=undefined)
endif()
# The game's screens compile fastest unoptimised; the layers that every frame runs through are worth optimising.
if(VELMORA_FLAVOUR STREQUAL release)
    # Each function and datum in a section of its own lets the linker drop those that nothing uses and fold identical
    # ones; packed relocations take a megabyte off the program's resident pages and its loading.
    set(VELMORA_FLAGS -DNDEBUG -ffunction-sections -fdata-sections)
    set(VELMORA_OPTIMISE_HOT -O2)
    set(VELMORA_OPTIMISE_COLD -O1)
    # This system's mold packs relocations without the mark that the loader requires of such a program.
    set(VELMORA_LINKER lld)
    add_link_options(-Wl,--gc-sections -Wl,--icf=safe -Wl,-z,pack-relative-relocs)
else()
    set(VELMORA_FLAGS ${sanitizers} -gline-tables-only -fno-omit-frame-pointer)
    set(VELMORA_OPTIMISE_HOT -O1)
    set(VELMORA_OPTIMISE_COLD -O0)
    set(VELMORA_LINKER mold)
    add_link_options(${sanitizers})
endif()
if(VELMORA_FLAVOUR STREQUAL fuzz)
    list(APPEND VELMORA_FLAGS -fsanitize=fuzzer-no-link)
endif()
list(APPEND VELMORA_FLAGS -pthread -fdebug-compilation-dir=.)

# Deprecation warnings are off because this standard library's own stable_sort raises one under Clang 19.
add_compile_options(${VELMORA_FLAGS} -Wall -Wextra -Werror -Wno-deprecated-declarations
                    -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -ftemplate-backtrace-limit=3 -ferror-limit=8)
add_link_options(-fuse-ld=${VELMORA_LINKER} -pthread)

# Paths are made relative to the work tree, so that every work tree hits the same cache entries.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_MAXSIZE=20G
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})

# Precompiles cmake/pch.h, followed by the headers of EXTRA if given, and returns its path. A precompiled header
# remembers where its source lay, so CMake's own would differ between work trees and defeat ccache. This one is built in
# the user's cache and shared.
function(velmora_precompiled_header optimise result)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/pch.h ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${VELMORA_FLAGS} ${optimise})
    set(text "")
    foreach(source ${sources})
        file(READ ${source} part)
        string(APPEND text "${part}")
    endforeach()
    string(MD5 key "${text}${compile}${CMAKE_CXX_COMPILER_VERSION}")
    set(folder ${VELMORA_CACHE_DIR}/pch/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)

    # A header that a system update has outdated fails this trial and is built again.
    execute_process(COMMAND ${compile} -include-pch pch.h.pch -fsyntax-only -x c++ /dev/null
                    WORKING_DIRECTORY ${folder} RESULT_VARIABLE isUnusable OUTPUT_QUIET ERROR_QUIET)
    if(isUnusable)
        file(WRITE ${folder}/pch.h "${text}")
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                                -x c++-header ${folder}/pch.h -o ${folder}/pch.h.pch COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${result} ${folder}/pch.h.pch PARENT_SCOPE)
endfunction()

foreach(heat HOT COLD)
    velmora_precompiled_header(${VELMORA_OPTIMISE_${heat}} header)
    set(VELMORA_OPTIONS_${heat} ${VELMORA_OPTIMISE_${heat}} "SHELL:-include-pch ${header}")
endforeach()
# The tests' own header adds the test framework, which the game's must not hold: its streams make every file of the game
# start them as the program starts.
velmora_precompiled_header(${VELMORA_OPTIMISE_COLD} header ${PROJECT_SOURCE_DIR}/cmake/pch-tests.h)
set(VELMORA_OPTIONS_TESTS ${VELMORA_OPTIMISE_COLD} "SHELL:-include-pch ${header}")
