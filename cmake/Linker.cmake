# LLVM's linker (Debian's lld) links the sanitized test executables several times faster than
# the default one; without it the default linker serves.
find_program(PARLAVENT_LLD ld.lld)
if(PARLAVENT_LLD)
    add_link_options(-fuse-ld=lld)
endif()
