#!/usr/bin/env bash
# A chat summary on the desktop: with checking as you type on and the app signed in, the tests' text
# app shows a chat window with the window class and the accessibility tree of Telegram Desktop
# (its desktop entry names it), the keyboard in its message field. The badge over the field offers
# "Summarize this chat"; the card asks first for the agreement the fake account has not given,
# every element it shows named for a screen reader (its screen goes to the build folder,
# chat_road_consent.png); once agreed, the summary of the messages read from the window streams
# from the fake service (chat_road_summary.png), and the card lists those messages with their
# senders. Escape closes the card, and nothing reached the chat's field.
#   chat_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE, the chat app
#   from PARLAVENT_TEXT_APP)
# Failures leave the screen in the build folder (chat_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"
shots="$(dirname "$PARLAVENT_LOCAL_SERVICES_APP")"
messages=40

# Telegram Desktop's entry, as its package installs it: the window class names the app.
write_telegram_entry() {
    mkdir -p "$XDG_DATA_HOME/applications"
    cat >"$XDG_DATA_HOME/applications/org.telegram.desktop.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Telegram
Exec=telegram-desktop -- %u
Categories=Chat;Network;InstantMessaging;Qt;
StartupWMClass=TelegramDesktop
ENTRY
}

: "${PARLAVENT_TEXT_APP:?set where the test is registered}"
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
SIGN_IN_ROAD_BEFORE_APP=write_telegram_entry
# The overlays' debug lines say where the badge is.
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" sign_in_road_require chat_road_failure.png

following=$(sign_in_road_log_count "Editor attached")
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PARLAVENT_TEXT_APP" --chat "$messages" >"$work/chat.out" 2>&1 &
editor=$!
editor_road_front "the chat app"
sign_in_road_wait_for_more "Editor attached" "$following" 200

# The badge over the message field, "X Y WIDTH HEIGHT", from the overlays' last line.
badge_box() {
    local line
    line=$(grep "Overlays: " "$work/app.log" | tail -1) || true
    sed -nE 's/.*badge QRectF\(([-0-9.]+),([-0-9.]+) ([0-9.]+)x([0-9.]+)\).*/\1 \2 \3 \4/p' <<<"$line" \
        | awk '$3 > 0 { printf "%d %d %d %d\n", $1, $2, $3, $4 }'
}
badge_shows() { [[ -n $(badge_box) ]]; }
sign_in_road_until "$SIGN_IN_ROAD_WAIT" badge_shows || { echo "FAIL: no badge over the chat's message field"; exit 1; }
badge=$(badge_box)
read -r bx by bw bh <<<"$badge"
echo "ok: the badge shows over the chat's message field"

# The badge's menu (a popup menu, which AT-SPI does not list) leads with "Summarize this chat" in a
# chat: the keyboard picks it once the menu is on screen, a window of the app's own that was not
# there before the click and is no tooltip (a click the busy app missed is made again).
app_windows() { sign_in_road_windows --all --pid "$pid" --onlyvisible; }
before=$(app_windows)
menu_shown() {
    local win
    for win in $(comm -13 <(echo "$before") <(app_windows)); do
        xprop -id "$win" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP || return 0
    done
    return 1
}
click_badge() { xdotool mousemove "$((bx + bw / 2))" "$((by + bh / 2))" click 1; }
sign_in_road_retry click_badge menu_shown || { echo "FAIL: the badge's menu did not open"; exit 1; }
# The menu grabs the keyboard just after it maps, which nothing outside the app can see without
# taking the grab itself: a moment's pause.
sleep 0.3
xdotool key Down Return
agree=$(card_road_element "I agree to share chat messages for summaries.")
card_road_element "Summarize" >/dev/null
import -window root "$shots/chat_road_consent.png"
grep -q "request: POST /v1/ask" "$SIGN_IN_ROAD_SERVICE_LOG" && { echo "FAIL: the chat went out before the agreement"; exit 1; }
unnamed=$(/usr/bin/python3 "$here/../support/app/own_accessible.py" unnamed "$pid" "Summarize this chat")
[[ -z $unnamed ]] || { echo "FAIL: the card shows elements without a name: $unnamed"; exit 1; }
echo "ok: the card asks for the agreement first; screen: $shots/chat_road_consent.png"

agreement_checked() {
    [[ $(/usr/bin/python3 "$here/../support/app/own_accessible.py" focused "$pid" 2>/dev/null) \
        == *$'\tI agree to share chat messages for summaries.\tchecked' ]]
}
card_road_click "$agree"
sign_in_road_until "$SIGN_IN_ROAD_WAIT" agreement_checked || { echo "FAIL: the agreement did not take the click"; exit 1; }
card_road_click "$(card_road_element "Summarize")"
sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: PATCH /v1/me" >/dev/null
sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: POST /v1/ask" >/dev/null
card_road_expect_shown "Summary of $messages messages."
import -window root "$shots/chat_road_summary.png"
echo "ok: agreed, the summary of $messages messages streams in; screen: $shots/chat_road_summary.png"

# The read messages, behind the chat's line, name each sender as the window's rows do.
card_road_click "$(card_road_element "Chat: Team · $messages messages")"
card_road_expect_shown "Minh: Shall we ship the new onboarding on Friday?"
card_road_expect_shown "Ann: The translations for the welcome screens are still missing."
import -window root "$shots/chat_road_read.png"
echo "ok: the card lists the messages read from the window with their senders; screen: $shots/chat_road_read.png"

# Escape closes the card, which gives the keyboard back to the chat.
sign_in_road_expect_active "$pid" "the card"
xdotool key Escape
card_road_expect_gone "Summary of $messages messages."
sign_in_road_expect_active "$editor" "the chat, after the card,"
sleep 0.5  # nothing marks a key not typed: a stray one would have reached the chat by now

editor_road_expect_text ""
! grep -q "^area " "$work/chat.out" || { echo "FAIL: keys reached the chat's field"; exit 1; }
echo "PASS"
