#!/usr/bin/env bash
# Writes resources/ThirdPartyNotices.txt: the copyright and licence notices of the libraries and
# data the app ships, from the Debian packages it is built against (scripts/packages.txt), the
# pronouncing dictionary's own licence, and the full texts of the licences those notices name.
# Run again when a library is added; the output is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/ThirdPartyNotices.txt
packages=(
    "Qt 6|libqt6core6"
    "QCoro|libqcoro6core0"
    "JSON for Modern C++|nlohmann-json3-dev"
    "ICU|libicu72"
    "QtKeychain|libqt6keychain1"
    "CLD2|libcld2-0"
    "eSpeak NG|libespeak-ng1"
    "AT-SPI|libatspi2.0-0"
    "OpenSSL|libssl3"
    "Zstandard|libzstd1"
    "libxkbcommon|libxkbcommon0"
    "libX11|libx11-6"
    "libXtst|libxtst6"
    "libXi|libxi6"
)
{
    echo "Parlavent is built on the projects below. Their notices follow, then the full texts of"
    echo "the licences they name."
    for entry in "${packages[@]}"; do
        name=${entry%%|*}
        package=${entry#*|}
        printf '\n\n==== %s ====\n\n' "$name"
        cat "/usr/share/doc/$package/copyright"
    done
    printf '\n\n==== CMU Pronouncing Dictionary ====\n\n'
    cat resources/dictionary/cmudict.LICENSE
    for licence in LGPL-3 GPL-3 LGPL-2.1 Apache-2.0; do
        printf '\n\n==== Licence: %s ====\n\n' "$licence"
        cat "/usr/share/common-licenses/$licence"
    done
} > "$out"
echo "wrote $out ($(wc -c < "$out") bytes)"
