#!/usr/bin/env bash
# The code rules that the compiler cannot see; CI runs this first. Prints each breach and exits
# non-zero when there is one.
set -uo pipefail
shopt -s lastpipe
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
breaches=0
# rule TEXT — then lines on stdin are breaches ("file:line: text")
rule() {
    local found
    found="$(cat)"
    if [[ -n $found ]]; then
        echo "rule broken: $1"
        sed 's/^/  /' <<<"$found"
        breaches=$((breaches + 1))
    fi
}
sources() { git ls-files -- "$@"; }

# Desktop headers (their macros clash with Qt and the standard library) stay in the Linux ports.
sources 'src/*.h' 'src/*.cpp' ':!src/platform/linux/*' \
    | xargs -r grep -nE '#\s*include\s*<(X11|xcb|glib|gio|gobject|atspi|at-spi|xkbcommon|dbus)/|#\s*include\s*<glib\.h>|#\s*include\s*<atspi/' \
    | rule "X11, glib and AT-SPI headers only in src/platform/linux"

# Text rules use ICU (UTF-16 offsets); std::regex works on bytes.
sources 'src/*' 'tests/*' 'tools/*' | grep -E '\.(h|cpp)$' \
    | xargs -r grep -nE 'std::(w)?regex|#\s*include\s*<regex>' \
    | rule "no std::regex (use icu_text::Regex)"

# Colours come from the palette, light and dark.
sources 'src/*.qml' 'tools/*.qml' \
    | xargs -r grep -nE '"#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva)\(\s*[0-9.]|:\s*"(white|black|red|green|blue|gray|grey|yellow|orange|purple)"' \
    | rule "no colour literals in QML (use Colors)"

# The texts of the views go through translation (qsTr), as one string with arguments; the product's
# and plans' names stay as they are.
sources 'src/*.qml' \
    | xargs -r grep -nE '^\s*(text|title|label|placeholder|placeholderText|tooltip|hint|help|Accessible\.(name|description)):\s*"[A-Z][^"]*[a-z]{2}[^"]*"\s*$' \
    | grep -vE ':\s*"(Parlavent|Parlavent Engine|Free|Velto)"\s*$' \
    | rule "visible texts in QML go through qsTr"

# So do the texts of C++ tables (rows of "{…, "Text", …}"): marked with QT_TRANSLATE_NOOP and
# translated where they are read. Each text of a row is looked at, so an unmarked one beside a
# marked one is found. Left out: the names of projects and licences, the words the model answers
# with, script codes.
sources 'src/*.h' 'src/*.cpp' ':!src/app/acknowledgments.cpp' ':!src/model/tone_reading.h' ':!src/model/language_tags.cpp' \
    | xargs -r grep -nE '^\s*\{.*(^|[{,[:space:]])"[A-Z][^"]*[a-z]{2}[^"]*"' \
    | perl -ne 'my $row = $_; $row =~ s/(QT_TR_NOOP\(|QT_TRANSLATE_NOOP\("[^"]*",\s*|\btr\(|translate\("[^"]*",\s*)"[^"]*"/$1""/g;
                print if $row =~ /(^|[{,\s])"[A-Z][^"]*[a-z]{2}[^"]*"/' \
    | rule "visible texts in C++ tables go through translation (QT_TRANSLATE_NOOP)"

# JSON text is read through json::parse or json::parseOrDiscarded, which refuse a nesting deep
# enough to exhaust the stack when the value is later copied or written.
sources 'src/*.h' 'src/*.cpp' 'tests/fuzz/*.cpp' ':!src/common/json.cpp' \
    | xargs -r grep -nE '(Json|nlohmann::(ordered_)?json)::parse\(' \
    | rule "JSON text is read with json::parse or json::parseOrDiscarded"

# Time is injected: only the app's wiring takes the system clock or reads the time itself.
sources 'src/*.h' 'src/*.cpp' ':!src/common/clock.cpp' ':!src/app/desktop_wiring.cpp' \
    | xargs -r grep -nE 'Clock::system\(\)|QDateTime::current|QTime::current|QDate::current|(system|steady|high_resolution)_clock::now|QElapsedTimer' \
    | rule "the system clock only where the app is wired (take a Clock)"

# Includes go down the layers only; the build refuses the others, these are the ones inside the
# cloud layer: the hosted clients and the own-key providers share cloud/net, never each other.
sources 'src/cloud/hosted/*' | xargs -r grep -nE '#\s*include\s*"cloud/providers/' \
    | rule "cloud/hosted does not include cloud/providers"
sources 'src/cloud/providers/*' | xargs -r grep -nE '#\s*include\s*"cloud/hosted/' \
    | rule "cloud/providers does not include cloud/hosted"
sources 'src/cloud/net/*' | xargs -r grep -nE '#\s*include\s*"cloud/(hosted|providers|account)/' \
    | rule "cloud/net includes nothing of the cloud above it"

# An include names its file from a layer's include root; a path that climbs ("../") would reach
# past the roots the build gives each library.
sources 'src/*' 'tests/*' 'tools/*' | grep -E '\.(h|cpp)$' \
    | xargs -r grep -nE '#\s*include\s*["<][^">]*\.\./' \
    | rule "no includes that climb (\"../\"): include from the layer's root"

# One QML engine: every window loads its views in the shared one (a second engine would not
# share the module's registrations, images and caches).
sources 'src/*.h' 'src/*.cpp' ':!src/ui/qml_engine.cpp' \
    | xargs -r grep -nE '\bnew\s+QQml(Application)?Engine\b|make_(unique|shared)<\s*QQml(Application)?Engine\b|^\s*(static\s+)?QQml(Application)?Engine\s+\w+\s*[;({]|\bQQmlApplicationEngine\b' \
    | rule "one QML engine: load views in sharedQmlEngine() (ui/qml_engine.h)"
# A QQuickView or QQuickWidget made without an engine makes one of its own: it takes the shared one
# (or, in a subclass's constructor, the engine handed to it).
shared_engine='(?!\(\s*(&\s*sharedQmlEngine\(\)|engine\b))'
sources 'src/*.h' 'src/*.cpp' \
    | xargs -r grep -nP "(\bnew\s+|make_(unique|shared)<\s*)QQuick(View|Widget)\b\s*+>?\s*+$shared_engine|^\s*(static\s+)?QQuick(View|Widget)\s+\w+\s*+$shared_engine[;({]|[:,]\s*QQuick(View|Widget)\s*+$shared_engine\(" \
    | rule "one QML engine: a QQuickView or QQuickWidget takes sharedQmlEngine() (ui/qml_engine.h)"

# The views are one QML module: a view names only the QML types of its own library and those below.
{ python3 scripts/check-qml-types.py || echo "scripts/check-qml-types.py: failed"; } | grep . \
    | rule "QML views name only types of their own library and the libraries below it"

# The map stays true: every library folder has its README, whose "May use" names what it uses,
# and docs/architecture.md lists the feature order CMake builds.
{ python3 scripts/check-library-docs.py || echo "scripts/check-library-docs.py: failed"; } | grep . \
    | rule "every library folder has a README.md naming what it uses, and docs/architecture.md lists CMake's feature order"

# Only the executables and the app layer name the Linux implementations.
sources 'src/*.h' 'src/*.cpp' ':!src/platform/linux/*' ':!src/app/*' ':!src/main.cpp' ':!src/launcher/*' \
    | xargs -r grep -nE '#\s*include\s*"platform/linux/' \
    | rule "platform/linux is included by the app layer only"

# Files are read through bounded_file (common/bounded_file.h): never waiting on a FIFO, a regular
# file only, and no more than the caller's limit. readAll() stays for network replies and for the
# app's own resources, a QFile made from a ":/…" literal.
sources 'src/*.h' 'src/*.cpp' | xargs -r grep -nE '\breadAll\(\)' | grep -vE '\b(reply|raw)->readAll\(\)' \
    | while IFS= read -r hit; do
          file="${hit%%:*}"
          receiver="$(sed -nE 's/.*\b([A-Za-z_][A-Za-z0-9_]*)(\.|->)readAll\(\).*/\1/p' <<<"${hit#*:*:}")"
          grep -qE "QFile\s+${receiver:-.}\(QStringLiteral\(\":/" "$file" || echo "$hit"
      done \
    | rule "files are read with bounded_file::read (a limit, a regular file, no blocking open)"

if ((breaches)); then
    echo "$breaches rule(s) broken"
    exit 1
fi
echo "rules: all kept"
