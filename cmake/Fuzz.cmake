# The fuzz build (PARLAVENT_FUZZ_BUILD, configured by scripts/fuzz.sh with clang): the layers that
# the libFuzzer targets of tests/fuzz explore, built with AddressSanitizer and UBSan, and with
# coverage guidance for every source but those with coroutines (clang 14 cannot add coverage to
# UBSan-checked coroutines): those are sanitized, not guided.
function(parlavent_fuzz_instrument target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(STRINGS "${source}" coroutines REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
        if(coroutines)
            set_source_files_properties("${source}"
                PROPERTIES COMPILE_OPTIONS "-fsanitize=address,undefined")
        else()
            set_source_files_properties("${source}"
                PROPERTIES COMPILE_OPTIONS "-fsanitize=fuzzer-no-link,address,undefined")
        endif()
    endforeach()
    target_compile_options(${target} PRIVATE -fno-sanitize-recover=undefined)
    target_link_options(${target} INTERFACE -fsanitize=fuzzer,address,undefined)
endfunction()
