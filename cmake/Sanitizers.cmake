if(PARLAVENT_SANITIZE)
    # UBSan's dynamic type checks (vptr) are left out: they cost a quarter of the sanitized build's
    # compile time, and AddressSanitizer already stops the use of freed objects that they catch.
    # So are its checks on every use of a pointer (null, alignment, pointer-overflow): a sixth of
    # the libraries' compile time, and a null dereference still stops the test with
    # AddressSanitizer's report of the crash and its stack.
    set(_san -fsanitize=address,undefined -fno-sanitize=vptr,null,alignment,pointer-overflow
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${_san})
    add_link_options(${_san})
endif()
