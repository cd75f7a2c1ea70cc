# LLVM's linker (Debian's lld) links the sanitized test executables several times faster than
# the default one; without it the default linker serves.
find_program(PARLAVENT_LLD ld.lld)
if(PARLAVENT_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# In the app's own builds (not the sanitized or fuzzing ones) each function gets a section of its
# own, so that lld can place the functions start-up runs side by side in the app's library
# (parlavent_add_app): the kernel maps a library's code in windows of several pages around each
# page used, and start-up runs a little of nearly every subsystem, which otherwise keeps nearly
# all of the library's code resident in the idle app.
set(PARLAVENT_STARTUP_FUNCTIONS "${PROJECT_SOURCE_DIR}/cmake/shell_startup_functions.txt")
if(PARLAVENT_LLD AND NOT PARLAVENT_SANITIZE AND NOT PARLAVENT_FUZZ_BUILD)
    add_compile_options(-ffunction-sections)
    set(PARLAVENT_ORDER_STARTUP ON)
endif()
