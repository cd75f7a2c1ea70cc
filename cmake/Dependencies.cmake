# Every library the project links, found once here.
find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Network DBus Concurrent Qml Quick QuickControls2 Svg Multimedia Test)
find_package(QCoro6 REQUIRED COMPONENTS Core Network DBus)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(ICU 72 REQUIRED COMPONENTS uc i18n)
find_package(Qt6Keychain REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ATSPI REQUIRED IMPORTED_TARGET atspi-2 gobject-2.0)
pkg_check_modules(X11LIBS REQUIRED IMPORTED_TARGET x11 xtst xcb x11-xcb)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon xkbcommon-x11)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
qcoro_enable_coroutines()
