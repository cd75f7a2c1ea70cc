# The fuzz build (PARLAVENT_FUZZ_BUILD, configured by scripts/fuzz.sh with clang): the layers that
# the libFuzzer targets of tests/fuzz explore, built with AddressSanitizer and UBSan, and with
# coverage guidance. Sources with coroutines are built with AddressSanitizer alone, unguided:
# clang 14 can neither add coverage to UBSan-checked coroutines nor, in position-independent
# code, always emit their UBSan checks ("Cannot represent a difference across sections").
function(parlavent_fuzz_instrument target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(STRINGS "${source}" coroutines REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
        if(coroutines)
            set_source_files_properties("${source}"
                PROPERTIES COMPILE_OPTIONS "-fsanitize=address")
        else()
            set_source_files_properties("${source}"
                PROPERTIES COMPILE_OPTIONS "-fsanitize=fuzzer-no-link,address,undefined")
        endif()
    endforeach()
    target_compile_options(${target} PRIVATE -fno-sanitize-recover=undefined)
    target_link_options(${target} INTERFACE -fsanitize=fuzzer,address,undefined)
endfunction()
