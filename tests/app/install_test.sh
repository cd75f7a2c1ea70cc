#!/usr/bin/env bash
# An installed Parlavent has a launcher whose icon an icon theme finds: the desktop entry's
# "Icon=" names an icon installed in the hicolor theme.   install_test.sh PATH-TO-parlavent
set -euo pipefail
app="$1"
build="$(cd "$(dirname "$app")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >/dev/null

entry="$work/share/applications/parlavent.desktop"
[[ -f $entry ]] || { echo "FAIL: no desktop entry installed"; exit 1; }
icon="$(sed -n 's/^Icon=//p' "$entry")"
[[ -n $icon ]] || { echo "FAIL: the desktop entry names no icon"; exit 1; }
found="$(find "$work/share/icons/hicolor" -path "*/apps/$icon.*" | head -n 1)"
[[ -n $found ]] || { echo "FAIL: no icon '$icon' in the hicolor theme"; exit 1; }
grep -q "<svg" "$found" || { echo "FAIL: $found is not an image"; exit 1; }
echo "PASS: launcher icon $found"
