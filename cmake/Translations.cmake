# The interface's translations: translations/parlavent_<code>.ts are the sources (translators edit
# them; parlavent_en.ts holds English's plural forms only), compiled to .qm by lrelease at build time and embedded in the app under :/i18n/, where
# the start-up reads them. The target update_translations refreshes the .ts files from the code
# (every C++ and QML file under src/, the launcher's included); a build never runs lupdate.
set(PARLAVENT_INTERFACE_LANGUAGES de es fr it ja ko nl pt th vi)

find_package(Qt6 6.4 QUIET COMPONENTS LinguistTools)
if(NOT TARGET Qt6::lrelease OR NOT TARGET Qt6::lupdate)
    message(FATAL_ERROR "Qt's translation tools (lrelease, lupdate) were not found: the interface's "
        "translations cannot be compiled. Install the Debian packages qt6-tools-dev and "
        "qt6-l10n-tools (scripts/install-deps.sh installs every package the build needs).")
endif()

# parlavent_add_translations(TARGET): compiles the .ts files into TARGET's resources and adds
# the refresh target.
function(parlavent_add_translations target)
    set(ts_files "")
    foreach(code IN LISTS PARLAVENT_INTERFACE_LANGUAGES)
        list(APPEND ts_files "${PROJECT_SOURCE_DIR}/translations/parlavent_${code}.ts")
    endforeach()
    file(GLOB_RECURSE texts CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h" "${PROJECT_SOURCE_DIR}/src/*.qml")
    # No line numbers in the sources, so that an edit elsewhere in a file changes no .ts; texts
    # the code no longer has are dropped.
    qt_add_lupdate(${target}
        TS_FILES ${ts_files}
        SOURCES ${texts}
        INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
        OPTIONS -locations none -no-obsolete -source-language en -silent)
    # English, the source, carries only its plural forms ("1 image", "2 images"): the texts
    # counted with %n.
    set(english "${PROJECT_SOURCE_DIR}/translations/parlavent_en.ts")
    qt_add_lupdate(${target}_english
        TS_FILES "${english}"
        SOURCES ${texts}
        INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
        OPTIONS -locations none -no-obsolete -source-language en -target-language en -pluralonly -silent)
    qt_add_lrelease(${target}
        TS_FILES ${ts_files} "${english}"
        QM_FILES_OUTPUT_VARIABLE qm_files
        OPTIONS -silent)
    qt_add_resources(${target} parlavent_translations
        PREFIX /i18n
        BASE "${CMAKE_CURRENT_BINARY_DIR}"
        FILES ${qm_files})
endfunction()
