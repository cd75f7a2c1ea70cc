#!/usr/bin/env bash
# Runs a command inside a private headless desktop: a session D-Bus, an X server (Xvfb), the
# openbox window manager, a system tray, the accessibility bus and a Secret Service (gnome-keyring)
# with an unlocked keyring of its own. The accessibility switch (org.a11y.Status IsEnabled) is
# left as a fresh session has it: off.
#   scripts/with-desktop.sh [--own] [--sni-tray] [--compositor] COMMAND [ARGS...]
# With --own it is a desktop of its own even when run inside another (each desktop test under
# ctest), so that desktop tests run side by side; and it has a network of its own, a loopback only,
# so that a server a test starts on a fixed port of 127.0.0.1 meets no other desktop's, and a folder
# of X sockets of its own (an X server takes its display by its socket in the network, and would
# take the file of another network's server of the same number). Where the system gives no such
# namespaces (unshare), these desktops take turns.
# The tray is an XEmbed one (trayer) that tells where each icon sits; with --sni-tray it is a
# StatusNotifierItem host with its watcher (gtk-sni-tray-standalone), as KDE's and the
# AppIndicator trays are, which tells nothing of the kind. With --compositor a compositing manager
# (xcompmgr) runs, so that see-through windows blend with what lies below them.
set -euo pipefail
if [[ ${1:-} == --own ]]; then
    shift
    case "${PARLAVENT_OWN_NETWORK:-}" in
    "")
        unset PARLAVENT_IN_DBUS_SESSION XDG_RUNTIME_DIR
        # A user other than root maps itself to root in a user namespace of its own, which may
        # then make the network namespace.
        isolate=(unshare --net --mount)
        ((EUID == 0)) || isolate+=(--map-root-user)
        mkdir -p -m 1777 /tmp/.X11-unix 2>/dev/null || true
        if "${isolate[@]}" true 2>/dev/null; then
            PARLAVENT_OWN_NETWORK=namespace exec "${isolate[@]}" -- "$0" --own "$@"
        fi
        PARLAVENT_OWN_NETWORK=shared exec flock "${TMPDIR:-/tmp}/parlavent-desktop-network.lock" "$0" --own "$@"
        ;;
    namespace)
        ip link set lo up
        mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
        # The X server writes its compiled keymap under the display's number, which every desktop
        # of its own shares: a folder of its own keeps two starting at once from reading each
        # other's half-written file.
        if [[ -d /var/lib/xkb ]]; then mount -t tmpfs -o mode=755 tmpfs /var/lib/xkb || true; fi
        ;;
    esac
    unset PARLAVENT_OWN_NETWORK
fi
if [[ -z ${PARLAVENT_IN_DBUS_SESSION:-} ]]; then
    export PARLAVENT_IN_DBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

tray=xembed
compositor=""
while [[ ${1:-} == --sni-tray || ${1:-} == --compositor ]]; do
    case "$1" in
    --sni-tray) tray=sni ;;
    --compositor) compositor=1 ;;
    esac
    shift
done

cleanup() {
    # Newest first: the X server ends last, so that nothing still running sees it gone and reports.
    local pids=(${children:-}) i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ -n ${keyring_data:-} ]] && rm -rf "$keyring_data"
    [[ -n ${desktop_config:-} ]] && rm -rf "$desktop_config"
    [[ -n ${wm_log:-} ]] && rm -f "$wm_log"
    [[ -n ${x_log:-} ]] && rm -f "$x_log"
    return 0
}
trap cleanup EXIT
children=""

# The X server picks a free display number itself and writes it once it accepts connections: two
# desktops started at once never take the same one. On a busy machine its start may take long; one
# that ends without a display is started again.
display=""
x_log="$(mktemp /tmp/parlavent-xvfb.XXXXXX)"
for attempt in 1 2 3; do
    display_file="$(mktemp /tmp/parlavent-display.XXXXXX)"
    # -noreset: a server left by its last client starts over, and a client connecting just then
    # (the window manager, after a check of the screen) is refused.
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$display_file" >"$x_log" 2>&1 &
    x_pid=$!
    for _ in $(seq 1200); do
        display="$(tr -d '[:space:]' <"$display_file")"
        [[ -n $display ]] && break
        kill -0 "$x_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$display_file"
    [[ -n $display ]] && break
    kill "$x_pid" 2>/dev/null || true
    wait "$x_pid" 2>/dev/null || true
    echo "with-desktop: the X server did not start (attempt $attempt); it said: $(tail -n 3 "$x_log" | tr '\n' ' ')" >&2
done
children="$children $x_pid"
if [[ -z $display ]]; then echo "with-desktop: the X server did not start" >&2; exit 1; fi
export DISPLAY=":$display"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/parlavent-runtime.XXXXXX)}"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_SESSION_TYPE=x11
# The desktop's own settings (dconf, where the accessibility bus keeps its switch) in a folder of
# this run: a run that turns the switch on leaves the user's desktop, and the next run, as they were.
desktop_config="$(mktemp -d /tmp/parlavent-config.XXXXXX)"
export XDG_CONFIG_HOME="$desktop_config"
export QT_QPA_PLATFORM=xcb
export NO_AT_BRIDGE=0
# Services the session bus starts for apps (KDE's activity manager for KWrite) need the display:
# without it they end at once, and the app waits out its call to them.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR XDG_SESSION_TYPE XDG_CONFIG_HOME QT_QPA_PLATFORM >/dev/null 2>&1 || true

# The window manager, started again should it end: without one no window takes the focus, and
# every test on this desktop would fail for it. An end is told, with openbox's last words.
wm_log="$(mktemp /tmp/parlavent-wm.XXXXXX)"
(
    while :; do
        wm_status=0
        openbox >"$wm_log" 2>&1 || wm_status=$?
        xprop -root >/dev/null 2>&1 || exit 0  # the X server is gone: the desktop is ending
        echo "with-desktop: openbox ended (status $wm_status), started again; it said: $(tail -n 3 "$wm_log" | tr '\n' ' ')" >&2
        sleep 0.2
    done
) &
children="$children $!"
# Apps started before the window manager manages the screen would miss its hints (the active window).
wm_up=""
for _ in $(seq 1200); do
    answer="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)"
    [[ $answer == *'window id'* ]] && { wm_up=1; break; }
    sleep 0.1
done
[[ -n $wm_up ]] || echo "with-desktop: the window manager did not manage the screen within 120 s" >&2
if [[ -n $compositor ]]; then
    xcompmgr >/dev/null 2>&1 &
    children="$children $!"
fi
# The accessibility bus and its registry, started before any app so that every app finds them
# when it starts (apps that come first would not join the bus later).
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
children="$children $!"
a11y_address=""
for _ in $(seq 600); do
    a11y_address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null \
        | tr -d '[:space:]')" && [[ -n $a11y_address ]] && break
    sleep 0.1
done
# ... and until its registry answers there.
for _ in $(seq 600); do
    [[ -n $a11y_address ]] || break
    dbus-send --bus="$a11y_address" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    sleep 0.1
done

# The tray, after the accessibility bus: a GTK tray would otherwise start a bus launcher itself.
if [[ $tray == sni ]]; then
    gtk-sni-tray-standalone --watcher --top --end --size 24 >/dev/null 2>&1 &
    children="$children $!"
    # As at a login, the host is up before the apps start: on two busy cores it took over 5 s, and
    # each question may take a while there too: up to 3 minutes, by the clock.
    began=$SECONDS
    while ((SECONDS - began < 180)); do
        answer="$(dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
            org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
            string:IsStatusNotifierHostRegistered 2>/dev/null || true)"
        [[ $answer == *'boolean true'* ]] && break
        sleep 0.1
    done
else
    trayer --edge top --align right --widthtype request --height 24 --transparent false >/dev/null 2>&1 &
    children="$children $!"
fi

# The Secret Service, its keyring in a folder of this run, unlocked with a random password of this
# run on stdin. The secret store's desktop test fails without it, so a failed start shows there.
keyring_data="$(mktemp -d /tmp/parlavent-keyring.XXXXXX)"
head -c 24 /dev/urandom | base64 | tr -d '\n' | XDG_DATA_HOME="$keyring_data" \
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
children="$children $!"
for _ in $(seq 600); do
    answer="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null || true)"
    [[ $answer == *'boolean true'* ]] && break
    sleep 0.1
done

status=0
"$@" || status=$?
exit $status
