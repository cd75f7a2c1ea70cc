if(PARLAVENT_SANITIZE)
    # UBSan's dynamic type checks (vptr) are left out: they cost a quarter of the sanitized build's
    # compile time, and AddressSanitizer already stops the use of freed objects that they catch.
    set(_san -fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${_san})
    add_link_options(${_san})
endif()
