# Helpers that make targets from folders, so that adding a file touches no list.

find_package(PkgConfig REQUIRED)

# velmora_objects(NAME FOLDER [HOT | TESTS]): the sources below FOLDER, but for a main.cpp. They are linked as objects,
# not from an archive, because components register themselves and nothing else may refer to them. TESTS compiles them
# with the test framework's header.
function(velmora_objects name folder)
    cmake_parse_arguments(ARG "HOT;TESTS" "" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE ${VELMORA_OPTIONS_HOT})
    elseif(ARG_TESTS)
        target_compile_options(${name} PRIVATE ${VELMORA_OPTIONS_TESTS})
    else()
        target_compile_options(${name} PRIVATE ${VELMORA_OPTIONS_COLD})
    endif()
endfunction()

# velmora_program(NAME MAIN [UP_TO LAYER] [WITH TARGET...] [TESTS]): an executable of MAIN and every layer (up to
# LAYER). TESTS compiles MAIN with the test framework's header.
function(velmora_program name main)
    cmake_parse_arguments(ARG "TESTS" "UP_TO" "WITH" ${ARGN})
    add_executable(${name} ${main})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    if(ARG_TESTS)
        target_compile_options(${name} PRIVATE ${VELMORA_OPTIONS_TESTS})
    else()
        target_compile_options(${name} PRIVATE ${VELMORA_OPTIONS_COLD})
    endif()
    get_property(layers GLOBAL PROPERTY VELMORA_LAYERS)
    foreach(layer ${layers})
        if(TARGET ${layer})
            target_link_libraries(${name} PRIVATE ${layer})
        endif()
        if(layer STREQUAL ARG_UP_TO)
            break()
        endif()
    endforeach()
    foreach(extra ${ARG_WITH})
        if(TARGET ${extra})
            target_link_libraries(${name} PRIVATE ${extra})
        endif()
    endforeach()
    if(TARGET assets)
        add_dependencies(${name} assets)
    endif()
endfunction()

# velmora_use(TARGET PACKAGE... [ARCHIVES PACKAGE...] [HEADERS PACKAGE...]): lets TARGET alone see the headers of
# these pkg-config packages. Those after ARCHIVES are linked from their static archives: every shared library that is
# loaded with the game makes the graphics driver's own loading slower, at each start (docs/speed.md). Those after
# HEADERS are not linked at all: the game builds them in from their headers (fmt, spdlog), or loads them when it first
# needs them (platform/SharedLibrary).
function(velmora_use target)
    cmake_parse_arguments(ARG "" "" "ARCHIVES;HEADERS" ${ARGN})
    if(NOT TARGET ${target})
        return()
    endif()
    if(ARG_HEADERS)
        string(MAKE_C_IDENTIFIER "${target};headers;${ARG_HEADERS}" name)
        pkg_check_modules(${name} REQUIRED QUIET ${ARG_HEADERS})
        target_include_directories(${target} SYSTEM PRIVATE ${${name}_INCLUDE_DIRS})
    endif()
    if(ARG_UNPARSED_ARGUMENTS)
        string(MAKE_C_IDENTIFIER "${target};${ARG_UNPARSED_ARGUMENTS}" name)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARG_UNPARSED_ARGUMENTS})
        # Some packages pass on feature macros (_XOPEN_SOURCE) that clash with the precompiled header.
        set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endif()
    if(ARG_ARCHIVES)
        string(MAKE_C_IDENTIFIER "${target};archives;${ARG_ARCHIVES}" name)
        pkg_check_modules(${name} REQUIRED QUIET ${ARG_ARCHIVES})
        target_include_directories(${target} SYSTEM PRIVATE ${${name}_INCLUDE_DIRS})
        foreach(library ${${name}_LIBRARIES})
            velmora_archive(${library} archive)
            target_link_libraries(${target} PRIVATE ${archive})
        endforeach()
        # What the archives themselves need (libm, zlib) stays shared.
        set(needed ${${name}_STATIC_LIBRARIES})
        list(REMOVE_ITEM needed ${${name}_LIBRARIES})
        target_link_libraries(${target} PRIVATE ${needed})
    endif()
endfunction()

# velmora_archive(LIBRARY RESULT): the path of libLIBRARY.a.
function(velmora_archive library result)
    find_library(VELMORA_ARCHIVE_${library} NAMES lib${library}.a REQUIRED)
    set(${result} ${VELMORA_ARCHIVE_${library}} PARENT_SCOPE)
endfunction()
