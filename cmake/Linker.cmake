# LLVM's linker (Debian's lld) links the sanitized test executables several times faster than
# the default one; without it the default linker serves.
find_program(PARLAVENT_LLD ld.lld)
if(PARLAVENT_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# In the app's own builds (not the sanitized or fuzzing ones) each function gets a section of its
# own, so that lld can place the functions start-up runs side by side in the app's library, and
# after them those the windows run (parlavent_add_app): the kernel maps a library's code in windows
# of several pages around each page used, and start-up and each window run a little of nearly
# every subsystem, which otherwise keeps nearly all of the library's code resident.
set(PARLAVENT_FUNCTION_ORDER "${PROJECT_SOURCE_DIR}/cmake/shell_function_order.txt")
if(PARLAVENT_LLD AND NOT PARLAVENT_SANITIZE AND NOT PARLAVENT_FUZZ_BUILD)
    add_compile_options(-ffunction-sections)
    set(PARLAVENT_ORDER_FUNCTIONS ON)
endif()
