# The fuzz build (PARLAVENT_FUZZ_BUILD, configured by scripts/fuzz.sh with clang): the layers that
# the libFuzzer targets of tests/fuzz explore, built with AddressSanitizer and UBSan, and with
# coverage guidance. Sources with coroutines are built with AddressSanitizer alone, unguided:
# clang 14 can neither add coverage to UBSan-checked coroutines nor, in position-independent
# code, always emit their UBSan checks ("Cannot represent a difference across sections").
function(parlavent_fuzz_instrument target)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=undefined)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        # A source that returns tasks or starts them in a task scope without awaiting still
        # instantiates a coroutine template.
        file(STRINGS "${source}" coroutines REGEX "co_await|co_return|co_yield|QCoro::Task<|\\.start\\(\\[" LIMIT_COUNT 1)
        if(coroutines)
            # A source option also keeps the file out of the batches, whose options are
            # the target's.
            set_source_files_properties("${source}"
                PROPERTIES COMPILE_OPTIONS "-fno-sanitize=fuzzer-no-link,undefined")
        endif()
    endforeach()
    target_link_options(${target} INTERFACE -fsanitize=fuzzer,address,undefined)
endfunction()

# The sources of src/ that the fuzz targets reach: every header they include, the source of the
# same name beside it, and so on through those files' own includes. The fuzz build compiles these
# alone, not the whole of its layers. A function declared in one header but defined in a source
# of another name would fail to link here, not go unnoticed.
function(parlavent_fuzz_reached out)
    file(GLOB pending "${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp" "${PROJECT_SOURCE_DIR}/tests/fuzz/*.h")
    set(reached "")
    while(pending)
        list(POP_FRONT pending file)
        file(STRINGS "${file}" includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" name "${line}")
            set(header "${PROJECT_SOURCE_DIR}/src/${name}")
            if(NOT EXISTS "${header}" OR header IN_LIST reached)
                continue()
            endif()
            list(APPEND reached "${header}")
            list(APPEND pending "${header}")
            string(REGEX REPLACE "\\.h$" ".cpp" source "${header}")
            if(NOT source STREQUAL header AND EXISTS "${source}")
                list(APPEND reached "${source}")
                list(APPEND pending "${source}")
            endif()
        endforeach()
    endwhile()
    set(${out} "${reached}" PARENT_SCOPE)
endfunction()
parlavent_fuzz_reached(PARLAVENT_FUZZ_REACHED)

# Keeps, of the files in the list named, those the fuzz targets reach.
function(parlavent_fuzz_keep_reached list_name)
    set(kept "")
    foreach(file IN LISTS ${list_name})
        if(file IN_LIST PARLAVENT_FUZZ_REACHED)
            list(APPEND kept "${file}")
        endif()
    endforeach()
    set(${list_name} "${kept}" PARENT_SCOPE)
endfunction()
