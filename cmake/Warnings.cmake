# Project-wide warnings; applied to our own targets only.
function(parlavent_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # In a batch only the batch file is the main file: GCC then takes lambdas of the sources
        # it includes for types declared in headers and warns about every coroutine frame
        # holding one.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    if(PARLAVENT_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# AUTOMOC does not notice files added to a globbed source list in an existing build: record the
# list in a file that changes with it, and make the target's autogen step depend on that file.
function(parlavent_autogen_follows_sources target)
    get_target_property(sources ${target} SOURCES)
    list(JOIN sources "\n" listing)
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    file(CONFIGURE OUTPUT "${stamp}" CONTENT "${listing}\n")
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS "${stamp}")
endfunction()
