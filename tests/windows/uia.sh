#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a Windows screen reader meets it through UI Automation, under Wine: a small UI
# Automation client (uia_client.cpp) prints the main window's tree and then every focus change
# while keys are sent to the window. The tree must hold the bands' group with its four bands and
# the colour group, named after its band, with its twelve colours, each a radio button named as
# documented, and the buttons and value texts; each key must move the focus where a user expects
# it. What the program tells a screen reader after a change is read from Wine's log of the
# program, where Wine 10 writes each UiaRaiseNotificationEvent call with its text and
# politeness: after a change, the result is told once, politely; after a value typed, its colours
# and result, or why the bands cannot carry it.
#
#   bash tests/windows/uia.sh RESISTOR_EXE UIA_CLIENT_EXE|none [WINE]
#
# Exits with 77 (skipped) where there is no UI Automation client to run: where MinGW-w64's
# headers do not declare its API (CMake then builds none), or where Wine lacks it (Wine 8, on
# Debian 12, has no UI Automation events or notifications). Needs a display with a window
# manager; without DISPLAY it makes one with with_display.sh. Needs xdotool and xwininfo.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ $# -ge 2 ] || { sed -n '2,17p' "$0" >&2; exit 2; }
exe=$1 client_exe=$2 wine=${3:-wine}
export LC_ALL=C.UTF-8 # the names are Cyrillic, whatever the caller's locale

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
pass() { echo "ok: $*"; }

if [ "$client_exe" = none ]; then
    reason="no UI Automation client was built: this MinGW-w64's headers do not declare its API"
    reason+=" (Debian 12's do not, Debian 13's do)"
    version=$("$wine" --version 2>/dev/null || true)
    [[ $version =~ ^wine-([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -le 8 ] &&
        reason+=", and $version has no UI Automation events or notifications to read (Wine 10 has)"
    skip "$reason"
fi

if [ -z "${DISPLAY:-}" ]; then
    exec bash "$here/with_display.sh" bash "$0" "$@"
fi

source "$here/../support/design.env"
source "$here/../x11_windows.sh"
read -r -a colours <<<"$COLOUR_NAMES"

scratch=$(mktemp -d)
app='' client_pid=''
cleanup() {
    [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null || true
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

program_windows() { xdotool search --onlyvisible --classname '^resistor\.exe$' 2>/dev/null || true; }

# Wine logs each notification the program raises: fixme:uiautomation:UiaRaiseNotificationEvent
# (PROVIDER, KIND, PROCESSING, L"TEXT", L"ACTIVITY"): stub. The rest of its log stays off.
WINEDEBUG=-all,fixme+uiautomation "$wine" "$exe" >/dev/null 2>"$scratch/program.log" &
app=$!
main=$(wait_for_window 60 $CLIENT_SIZE) || fail "no main window appeared"
# Keys go to the window with the focus, and the client reads that window: make it the main one.
for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] && break
    xdotool windowactivate "$main" 2>/dev/null || true
    sleep 0.1
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] ||
    fail "the main window did not get the focus"

coproc client { WINEDEBUG=-all "$wine" "$client_exe" 2>"$scratch/client.log"; }
client_pid=$client_PID
# Own copies of the pipes, which outlive the coprocess's (bash closes those when it ends).
exec {from_client}<&"${client[0]}" {to_client}>&"${client[1]}"
eval "exec ${client[0]}<&- ${client[1]}>&-"

# next_line SECONDS: the client's next line into $line; fails when none comes in time.
next_line() { IFS= read -r -t "$1" -u "$from_client" line; }
# client_ended: waits for the client and sets client_status to its exit status.
client_ended() {
    client_status=0
    wait "$client_pid" || client_status=$?
    client_pid=''
}

# --- The tree -----------------------------------------------------------------------------------

# The Wine it runs under, the tree, then "listening"; or why it cannot run, and its end.
: >"$scratch/client.txt"
while next_line 60 && [ "$line" != listening ]; do
    echo "$line" >>"$scratch/client.txt"
done
head -n 1 "$scratch/client.txt"
if [ "$line" != listening ]; then
    client_ended
    [ "$client_status" = 77 ] && skip "$(tail -n 1 "$scratch/client.txt")"
    fail "the client stopped (status $client_status): $(cat "$scratch/client.log")"
fi
tail -n +2 "$scratch/client.txt" >"$scratch/tree.txt"
echo "The UI Automation tree of the main window, as the client reads it:"
sed 's/^/    /' "$scratch/tree.txt"

# children PARENT: the lines one level below PARENT's line and under it, in order, unindented.
children() {
    awk -v parent="$1" '{
        match($0, /^ */); depth = RLENGTH / 4; line = substr($0, RLENGTH + 1); at[depth] = line
        if (depth > 0 && at[depth - 1] == parent) print line
    }' "$scratch/tree.txt"
}
has_element() { sed 's/^ *//' "$scratch/tree.txt" | grep -qxF "$1"; }
# same_list WHAT EXPECTED ACTUAL: the two lists of lines are equal.
same_list() {
    [ "$2" = "$3" ] || fail "$1 are not as expected:"$'\n'"$3"$'\n'"expected:"$'\n'"$2"
    pass "$1: $(echo "$3" | wc -l) as expected"
}

[ "$(head -n 1 "$scratch/tree.txt")" = "window \"$MAIN_WINDOW_TITLE\"" ] ||
    fail "the tree's root is not the main window named \"$MAIN_WINDOW_TITLE\""
bands_group='group "Полосы резистора"'
has_element "$bands_group" || fail "no $bands_group"
same_list "the bands in their group" "$(printf 'radio button "Полоса %s"\n' \
    '1: Голубой' '2: Красный' '3: Зеленый' '4: Золотой')" "$(children "$bands_group")"
colours_group='group "Цвет выбранной полосы: Полоса 1"'
has_element "$colours_group" || fail "no $colours_group"
same_list "the colours in their group" "$(printf 'radio button "%s"\n' "${colours[@]}")" \
    "$(children "$colours_group")"
for element in 'button "Om"' 'button "kOm"' 'button "mOm"' 'button "Выход"' 'text "kOm ±5%"'; do
    has_element "$element" || fail "no $element"
done
has_element 'text " 6200"' || has_element 'text "6200"' || fail "no text \"6200\""
pass "the unit buttons, «Выход» and the two value texts are there"

# --- Keys: the focus and what is told ------------------------------------------------------------

# The notifications in the program's log so far, one a line: PROCESSING TEXT, Wine's \XXXX
# escapes turned back into characters.
notifications() {
    local processing text
    local call='UiaRaiseNotificationEvent ([^,]*, [0-9]*, \([0-9]*\), L"\(.*\)", L"[^"]*"): stub'
    sed -n "s/.*$call.*/\\1 \\2/p" "$scratch/program.log" | while read -r processing text; do
        printf '%s %b\n' "$processing" "$(sed 's/\\\([0-9a-f]\{4\}\)/\\u\1/g' <<<"$text")"
    done
}

# as_heard: the notifications read as "TEXT" (polite), ...
as_heard() {
    awk 'NF { processing = $1; sub(/^[0-9]+ /, "")
        how = processing == 2 ? "polite" : processing == 0 ? "assertive" : "processing " processing
        printf "%s\"%s\" (%s)", (count++ ? ", " : ""), $0, how }'
}

entry='edit "Значение для подбора цветов, например 4.7k, 4k7 или 470 Ом"'
# Each key, the control that gets the focus by it ('' where the focus stays) and the result then
# told ('' where nothing changes). The window starts with band 1 selected and focused; the arrows
# select among the bands, which are one Tab stop.
steps=(
    'Down|radio button "Полоса 2: Красный"|'
    'Down|radio button "Полоса 3: Зеленый"|'
    'Up|radio button "Полоса 2: Красный"|'
    'Tab|radio button "Красный"|'
    # 6300 leaves the E24 series: the warning follows the result, once.
    'Down|radio button "Оранжевый"|6300 kOm ±5%, не из ряда E24: ближайшие 6200 и 6800 kOm; проверьте цвета полос'
    'Down|radio button "Желтый"|6400 kOm ±5%'
    'Tab|button "Выход"|'
    'Tab|button "Om"|'
    'space||6400000 Om ±5%'
    # A digit opens the entry for a value; Enter gives the value's colours and its result, or
    # says why the bands cannot carry it, and the focus goes back.
    "4|$entry|"
    'k||'
    '7||'
    'Return|button "Om"|Желтый, Сиреневый, Красный: 4.7 kOm ±5%'
    "4|$entry|"
    'period||'
    '7||'
    '5||'
    'k||'
    'Return||Полосы несут две значащие цифры. Ближайшие: 4.7k или 4.8k'
    'Escape|button "Om"|'
)
for step in "${steps[@]}"; do
    IFS='|' read -r key focus result <<<"$step"
    told_before=$(notifications | wc -l)
    xdotool key --clearmodifiers "$key"
    if [ -n "$focus" ]; then
        next_line 10 || fail "no focus change after $key (expected $focus)"
        [ "$line" = "focus $focus" ] || fail "after $key: $line (expected focus $focus)"
    fi
    # What the change tells comes after the handler has finished: give it time, then see that
    # it was told once.
    for _ in $(seq 50); do
        [ -z "$result" ] && break
        notifications | tail -n +$((told_before + 1)) | grep -q " $result\$" && break
        sleep 0.1
    done
    sleep 1
    told=$(notifications | tail -n +$((told_before + 1)))
    heard=$(as_heard <<<"$told")
    echo "$key: ${focus:+focus $focus; }told: ${heard:-nothing}"
    if [ -z "$result" ]; then
        [ -z "$told" ] || fail "$key changed no result, but the program told $heard"
    else
        # NotificationProcessing_All (2) is polite: after what the reader is saying. The text
        # may name what was chosen first.
        [ "$(wc -l <<<"$told")" = 1 ] && [ "${told%% *}" = 2 ] &&
            [[ " ${told#* }" == *" $result" ]] ||
            fail "$key: \"$result\" not told once, politely, but ${heard:-nothing}"
    fi
done
# Focus changes no key made would be reported here.
while next_line 0.5; do
    fail "a focus change no key made: $line"
done
pass "every key moved the focus as expected, and every change told its result once, politely"
exec {to_client}>&-
client_ended
[ "$client_status" = 0 ] ||
    fail "the client failed (status $client_status): $(cat "$scratch/client.log")"
