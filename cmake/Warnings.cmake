# Project-wide warnings; applied to our own targets only.
function(parlavent_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
