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
