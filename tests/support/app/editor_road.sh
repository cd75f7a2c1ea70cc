# The user's editor in road tests on the desktop of scripts/with-desktop.sh, for script tests to
# source after sign_in_road.sh (its `work` folder and `editor` process): mousepad on a file, in
# front, and the editor's text read back over AT-SPI.
#
#   source tests/support/app/editor_road.sh
#   editor_road_open_mousepad FILE      # closes the editor opened before, sets `editor`; the field
#                                       # holds the file's text
#   editor_road_open_gnome_text_editor FILE [NAME]
#                                       # the same with gnome-text-editor (GTK 4), started now with a
#                                       # home of its own (NAME tells two apart); sets `editor` and
#                                       # `editor_window` too
#   editor_road_open_writer             # LibreOffice Writer on a new document, with a profile of this
#                                       # run (its first start makes the profile and starts again), in
#                                       # front; sets `editor` and `editor_window`
#   editor_road_front NAME [FILE]       # waits for the window of `editor` (NAME in messages), brings
#                                       # it to the front and, given FILE, waits until its field
#                                       # holds the file's text
#   editor_road_expect_text EXPECTED [READ...]
#                                       # waits until the field holds EXPECTED; with READ, the
#                                       # text that command prints (another app's field)
#   editor_road_select_with_mouse TEXT  # drags over TEXT's first occurrence, first letter to last,
#                                       # then moves the pointer off it
#   editor_road_drag_over X Y W H       # the same over the screen's rectangle (a line of text)
#
# Each function prints what failed and returns 1; the caller's `set -e` ends the test.

EDITOR_ROAD_TEXT_SCRIPT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/editor_text.py"
editor_text() { /usr/bin/python3 -W ignore "$EDITOR_ROAD_TEXT_SCRIPT" "$@"; }

editor_road_open_mousepad() {
    local file="$1"
    [[ -n ${editor:-} ]] && { kill "$editor" 2>/dev/null || true; wait "$editor" 2>/dev/null || true; }
    mkdir -p "$work/editor-home"
    HOME="$work/editor-home" XDG_CONFIG_HOME="$work/editor-home/config" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 \
        mousepad --disable-server "$file" >"$work/editor.log" 2>&1 &
    editor=$!
    editor_road_front mousepad "$file"
}

editor_road_open_gnome_text_editor() {
    local home="$work/home-${2:-gte}"
    mkdir -p "$home"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
        GSETTINGS_BACKEND=memory GDK_BACKEND=x11 gnome-text-editor --standalone "$1" >"$work/editor.log" 2>&1 &
    editor=$!
    editor_window=$(sign_in_road_front --pid "$editor" --onlyvisible) \
        || { echo "FAIL: gnome-text-editor did not open"; cat "$work/editor.log"; return 1; }
}

editor_road_open_writer() {
    mkdir -p "$work/office-home"
    HOME="$work/office-home" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 SAL_USE_VCLPLUGIN=gtk3 \
        soffice --writer --norestore --nologo --nolockcheck "-env:UserInstallation=file://$work/office-home/profile" \
        >"$work/editor.log" 2>&1 &
    editor_window=$(sign_in_road_front --onlyvisible --name 'Untitled 1 - LibreOffice Writer') \
        || { echo "FAIL: Writer did not show a new document"; cat "$work/editor.log"; return 1; }
    editor=$(xdotool getwindowpid "$editor_window")
}

editor_road_front() {
    sign_in_road_front --pid "$editor" --onlyvisible >/dev/null \
        || { echo "FAIL: $1 did not open, or its window did not take the focus"; cat "$work/editor.log"; return 1; }
    [[ -n ${2:-} ]] || return 0
    sign_in_road_wait_for_program "$1 to show its text" editor_text text "$editor" || return 1
    [[ "$(editor_text text "$editor")" == "$(cat "$2")" ]] || { echo "FAIL: $1 holds another text"; return 1; }
}

editor_road_holds() {
    local expected="$1"
    shift
    [[ $("$@" 2>/dev/null) == "$expected" ]]
}

editor_road_expect_text() {
    local expected="$1"
    shift
    (($#)) || set -- editor_text text "$editor"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" editor_road_holds "$expected" "$@" && return 0
    echo "FAIL: the editor holds:"; "$@" 2>/dev/null || true; echo; echo "expected:"; echo "$expected"
    return 1
}

editor_road_select_with_mouse() {
    local x y w h
    read -r x y w h < <(editor_text where "$editor" "$1")
    editor_road_drag_over "$x" "$y" "$w" "$h"
}

editor_road_drag_over() {
    local x="$1" y="$2" w="$3" h="$4" row
    row=$((y + h / 2))
    xdotool mousemove "$((x + 1))" "$row" mousedown 1
    xdotool mousemove "$((x + w / 2))" "$row"
    xdotool mousemove "$((x + w - 1))" "$row" mouseup 1
    xdotool mousemove "$((x + w / 2))" "$((row + 80))"  # off the words: nothing of ours is under the pointer
}
