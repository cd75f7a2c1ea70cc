# Sources compiled in batches: each batch file includes up to eight of a target's sources by a path
# relative to itself. CMake's own unity build names them by absolute path, which ccache cannot map
# from one checkout onto another, so a fresh clone compiled every batch again.
set(PARLAVENT_BATCH_SIZE 8)

# Sources that cannot share a batch: options or definitions of their own, marked apart
# (SKIP_UNITY_BUILD_INCLUSION: X11 headers, compiled-in addresses), or a moc file included.
# Generated sources (the compiled QML of the views) do batch: they do not exist yet when this runs,
# and the target generates them before it compiles any batch.
function(parlavent_batchable out path)
    set(${out} OFF PARENT_SCOPE)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS)
        get_source_file_property(value "${path}" ${property})
        if(value)
            return()
        endif()
    endforeach()
    get_source_file_property(generated "${path}" GENERATED)
    if(NOT generated)
        file(STRINGS "${path}" moc REGEX "#include \".*\\.moc\"" LIMIT_COUNT 1)
        if(moc)
            return()
        endif()
    endif()
    set(${out} ON PARENT_SCOPE)
endfunction()

function(parlavent_make_batches target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(batch_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches")
    set(pending "")
    set(batched "")
    set(index 0)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE path)
        parlavent_batchable(batchable "${path}")
        if(batchable)
            list(APPEND pending "${path}")
            list(LENGTH pending size)
            if(size EQUAL PARLAVENT_BATCH_SIZE)
                parlavent_write_batch(${target} "${batch_dir}" ${index} "${pending}")
                list(APPEND batched ${pending})
                set(pending "")
                math(EXPR index "${index} + 1")
            endif()
        endif()
    endforeach()
    # A last source alone goes in a batch of its own too: a source several targets share (a test
    # entry point) is marked as batched for all of them, and so must be compiled through each
    # one's batches.
    list(LENGTH pending size)
    if(size GREATER 0)
        parlavent_write_batch(${target} "${batch_dir}" ${index} "${pending}")
        list(APPEND batched ${pending})
    endif()
    if(batched)
        set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
endfunction()

function(parlavent_write_batch target batch_dir index paths)
    set(content "// Generated: a batch of ${target}'s sources.\n")
    foreach(path IN LISTS paths)
        file(RELATIVE_PATH relative "${batch_dir}" "${path}")
        string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(batch "${batch_dir}/batch_${index}.cpp")
    # Written only when it changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}")
    target_sources(${target} PRIVATE "${batch}")
endfunction()

# Batches a target once its directory has added all its sources and marks.
function(parlavent_batch target)
    if(PARLAVENT_BATCHES)
        # A deferred call reads its arguments when it runs: the name goes in as text.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL parlavent_make_batches [[${target}]])")
    endif()
endfunction()
