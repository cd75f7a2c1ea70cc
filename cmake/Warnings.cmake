# Project-wide warnings; applied to our own targets only.
function(parlavent_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(PARLAVENT_BATCHES AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # In a batch only the batch file is the main file: GCC then takes lambdas of the sources
        # it includes for types declared in headers and warns about every coroutine frame
        # holding one.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    if(PARLAVENT_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    parlavent_batches_keep_x11_apart(${target})
    parlavent_batch(${target})
endfunction()

# X11 headers define macros (None, Bool, Status, …) that break the Qt headers of every file after
# them in a batch: a source that includes them is compiled on its own.
function(parlavent_batches_keep_x11_apart target)
    if(NOT PARLAVENT_BATCHES)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE path)
        file(STRINGS "${path}" x11 REGEX "#include <X11/" LIMIT_COUNT 1)
        if(x11)
            set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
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
