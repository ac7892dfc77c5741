# Sourced by the desktop tests: start the program folder under Wine, read and
# drive its windows, and check what it leaves behind. Uses the caller's
# DISPLAY and WINEPREFIX when both are set (test.sh), otherwise makes its own.
#
#   (files_lib.sh, sourced here: the program folder, QX.ini and checksums)
#   desktop_env                      the Wine environment, a temporary folder TEST_TMP, cleanup at exit
#   check NAME CMD...                prints "PASS NAME" when CMD succeeds, else "FAIL NAME"
#   check_equal NAME EXPECTED ACTUAL the same for two texts, showing both on a failure
#   wait_for SECONDS CMD...          polls CMD every 0.2 s until it succeeds or the time is up
#   spawn [-C DIR] LOG CMD...        starts CMD in the background (in DIR), output to LOG; LAST_PID
#   russian_code_page                later start_program runs have the ANSI code page 1251 (PROGRAM_ENV)
#   start_program [ARGS...]          starts QX.exe from PROGRAM_DIR (current folder PROGRAM_CWD when set,
#                                    else PROGRAM_DIR); PROGRAM_PID, output in PROGRAM_LOG
#   wait_exit PID [SECONDS]          waits for a started process to end; EXIT_CODE
#   windows_processes [NAME]         pids of this prefix's processes running NAME (default QX.exe)
#   no_process_left [NAME]           true when windows_processes finds none
#   prefix_processes                 the command lines of this prefix's processes, one a line (diagnostics)
#   wintree ARGS...                  runs the wintree helper (its line format is described in wintree.cpp)
#   sendmsg send|post HWND MSG [W [L]] runs the sendmsg helper
#   field NAME [LINE]                one field of a wintree line (stdin's first line without LINE), unescaped
#   list_items [LINE]                a list or combo box line's items, one per line, unescaped
#   wait_window [-h] PREFIX [SECS]   waits for a visible (-h: or hidden) top-level window whose title starts
#                                    with PREFIX; WINDOW_HANDLE, WINDOW_X11, WINDOW_PID, WINDOW_LINE
#   wait_box [SECONDS] [TITLE]       waits for a message box (title "Vantor") with its text;
#                                    BOX_HANDLE, BOX_X11, BOX_PID, BOX_TEXT, BOX_TREE
#   answer_box KEY [SECONDS]         focuses the box, presses KEY (y, n, Return, Escape), waits for it to close
#   control NAME|ID [TREE]           the wintree line of one main-window control, by its name in QX_ID or
#                                    its id, from TREE or a fresh read of WINDOW_HANDLE
#   control_is NAME|ID FIELD VALUE   true when that control's field has that value (for wait_for)
#   click_line LINE [left|double|right|middle]  clicks the middle of the window of a wintree line
#   focus_window XID                 gives an X window the keyboard focus
#   type_combination KEYSYM...       presses modifier keysyms then the main key (last) with xte, held as a person would
#   combination_starts SECS XID RECORD KEYSYM...  types a combination into X window XID; true when the
#                                    started probe wrote RECORD within SECS (its console then gone)
#   tray_icons                       the tray icons' wintree lines in "Wine System Tray"
#   tray_click double|left|right|middle [N]  clicks the Nth tray icon (default the first)
#   screenshot FILE [XID]            saves the screen (or one X window) with ImageMagick's import
#   desktop_cleanup                  ends the processes started here and removes TEST_TMP (runs at exit)

# shellcheck disable=SC2034  # the globals set here are read by the tests
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin="$root/build/win/bin"
dist="$root/dist/Vantor"
STARTED_PIDS=()
TEST_TMP=""
PROGRAM_DIR=""
PROGRAM_PID=""
PROGRAM_LOG=""
PROGRAM_ENV=()
PROGRAM_CWD=""
own_env=""

# shellcheck source=tests/desktop/files_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/files_lib.sh"

desktop_env() {
  if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
    source "$root/scripts/wine-env.sh"
    export VANTOR_IDLE_EXE="$bin/idle.exe"
    vantor_env_start own-display
    own_env=1
  fi
  export WINEDEBUG=-all
  # Without a window manager, Wine by default activates a window only when a
  # window manager asks it to: an X focus change then moves the keys' target
  # window but not Wine's foreground window, and keys typed after
  # focus_window go nowhere. Each program reads this switch when it starts.
  grep -q '"UseTakeFocus"="N"' "$WINEPREFIX/user.reg" 2>/dev/null ||
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /d N /f >/dev/null 2>&1
  TEST_TMP=$(mktemp -d /tmp/vantor-desktop.XXXXXX)
  trap desktop_cleanup EXIT
}

desktop_cleanup() {
  local pid
  for pid in "${STARTED_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait_for 3 all_gone "${STARTED_PIDS[@]}"
  for pid in "${STARTED_PIDS[@]}"; do
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  STARTED_PIDS=()
  [ -n "$TEST_TMP" ] && rm -rf "$TEST_TMP"
  if [ -n "$own_env" ]; then
    vantor_env_stop
    own_env=""
  fi
}

check() {
  local name=$1
  shift
  if "$@"; then echo "PASS $name"; else echo "FAIL $name"; fi
}

check_equal() {
  if [ "$2" == "$3" ]; then
    echo "PASS $1"
  else
    echo "FAIL $1"
    printf '  expected: %q\n  actual:   %q\n' "$2" "$3"
  fi
}

wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

spawn() {
  local dir=.
  if [ "$1" == "-C" ]; then
    dir=$2
    shift 2
  fi
  local log=$1
  shift
  (cd "$dir" && exec "$@") >"$log" 2>&1 &
  LAST_PID=$!
  STARTED_PIDS+=("$LAST_PID")
}

# Wine takes a process's ANSI code page from its LC_CTYPE locale; Wine's own
# button texts follow LC_MESSAGES, which stays as it is, so y and n still answer.
russian_code_page() {
  local locales="$TEST_TMP/locale"
  if [ ! -d "$locales/ru_RU.CP1251" ]; then
    mkdir -p "$locales"
    localedef -i ru_RU -f CP1251 "$locales/ru_RU.CP1251" >/dev/null 2>&1
    [ -d "$locales/ru_RU.CP1251" ] || { echo "localedef could not make ru_RU.CP1251" >&2; return 1; }
  fi
  PROGRAM_ENV=(LOCPATH="$locales" LC_CTYPE=ru_RU.CP1251)
}

start_program() {
  PROGRAM_LOG=$(mktemp "$TEST_TMP/program.XXXXXX.log")
  if [ -n "$PROGRAM_CWD" ]; then
    spawn -C "$PROGRAM_CWD" "$PROGRAM_LOG" env "${PROGRAM_ENV[@]}" wine "$PROGRAM_DIR/QX.exe" "$@"
  else
    spawn -C "$PROGRAM_DIR" "$PROGRAM_LOG" env "${PROGRAM_ENV[@]}" wine ./QX.exe "$@"
  fi
  PROGRAM_PID=$LAST_PID
}

process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

all_gone() {
  local pid
  for pid; do process_gone "$pid" || return 1; done
}

wait_exit() {
  local pid=$1
  EXIT_CODE=""
  wait_for "${2:-20}" process_gone "$pid" || return 1
  wait "$pid" 2>/dev/null
  EXIT_CODE=$?
  # Reaped: its number may be reused, so cleanup must not end it again.
  local kept=() started
  for started in "${STARTED_PIDS[@]}"; do [ "$started" == "$pid" ] || kept+=("$started"); done
  STARTED_PIDS=("${kept[@]}")
}

# Wine renames its processes after the Windows program; the environment tells
# this prefix's processes from those of other test runs.
windows_processes() {
  local file pid
  for file in $(grep -laiF -- "${1:-QX.exe}" /proc/[0-9]*/cmdline 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/cmdline}
    grep -qzxF -- "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && echo "$pid"
  done
}

no_process_left() {
  [ -z "$(windows_processes "${1:-QX.exe}")" ]
}

prefix_processes() {
  local file
  for file in $(grep -lzxF -- "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
    { tr '\0' ' ' <"${file%/environ}/cmdline" && echo; } 2>/dev/null
  done
}

wintree() {
  timeout 30 wine "$bin/wintree.exe" "$@"
}

sendmsg() {
  timeout 70 wine "$bin/sendmsg.exe" "$@"
}

# The fields of one wintree line, in its fixed order; the quoted text may hold
# anything but an unescaped quote.
wintree_line_re='^([0-9]+) (0x[0-9a-f]+) class=([^ ]*) kind=([^ ]*) id=(-?[0-9]+) style=(0x[0-9a-f]+) vis=([01]) en=([01]) chk=([^ ]*) pos=(-?[0-9]+),(-?[0-9]+) size=(-?[0-9]+)x(-?[0-9]+) client=(-?[0-9]+)x(-?[0-9]+) origin=(-?[0-9]+),(-?[0-9]+) pid=([0-9]+) x11=([0-9]+) text="(([^"\\]|\\.)*)"( sel=(-?[0-9]+) count=([0-9]+) items=(.*))?$'
wintree_fields=(line depth handle class kind id style vis en chk x y w h cw ch ox oy pid x11 text - - sel count items)

unescape() {
  local value=${1//\\\"/\\x22}
  printf '%b' "$value"
}

# NAME is one of: depth handle class kind id style vis en chk x y w h (pos and size), cw ch (client
# size), ox oy (origin), pid x11 text sel count items (the raw quoted list).
field() {
  local name=$1 line i
  if [ $# -ge 2 ]; then line=$2; else IFS= read -r line; fi
  [[ $line =~ $wintree_line_re ]] || return 1
  for i in "${!wintree_fields[@]}"; do
    [ "${wintree_fields[$i]}" == "$name" ] || continue
    if [ "$name" == text ]; then unescape "${BASH_REMATCH[$i]}"; else printf '%s' "${BASH_REMATCH[$i]}"; fi
    echo
    return 0
  done
  return 1
}

list_items() {
  local rest item_re='^"(([^"\\]|\\.)*)",?(.*)$'
  if [ $# -ge 1 ]; then rest=$(field items "$1"); else rest=$(field items); fi || return 1
  while [[ $rest =~ $item_re ]]; do
    unescape "${BASH_REMATCH[1]}"
    echo
    rest=${BASH_REMATCH[3]}
  done
}

# Message boxes, titled "Vantor" like the program itself, are left to wait_box.
find_window() {
  local hidden=$1 prefix=$2 line
  while IFS= read -r line; do
    [ "$(field depth "$line")" == 0 ] || continue
    [ "$(field class "$line")" == "#32770" ] && continue
    [ -z "$hidden" ] && [ "$(field vis "$line")" != 1 ] && continue
    WINDOW_LINE=$line
    WINDOW_HANDLE=$(field handle "$line")
    WINDOW_X11=$(field x11 "$line")
    WINDOW_PID=$(field pid "$line")
    return 0
  done < <(wintree prefix "$prefix")
  return 1
}

wait_window() {
  local hidden=""
  if [ "$1" == "-h" ]; then
    hidden=1
    shift
  fi
  WINDOW_LINE="" WINDOW_HANDLE="" WINDOW_X11="" WINDOW_PID=""
  wait_for "${2:-30}" find_window "$hidden" "$1"
}

# The box's window exists a moment before its text is filled in.
find_box() {
  local tree line text=""
  tree=$(wintree box "$1") || return 1
  while IFS= read -r line; do
    [ "$(field depth "$line")" == 1 ] && [ "$(field id "$line")" == 65535 ] && text=$(field text "$line") && break
  done <<<"$tree"
  [ -n "$text" ] || return 1
  line=$(head -n 1 <<<"$tree")
  BOX_TREE=$tree
  BOX_TEXT=$text
  BOX_HANDLE=$(field handle "$line")
  BOX_X11=$(field x11 "$line")
  BOX_PID=$(field pid "$line")
}

wait_box() {
  BOX_TREE="" BOX_TEXT="" BOX_HANDLE="" BOX_X11="" BOX_PID=""
  wait_for "${1:-15}" find_box "${2:-Vantor}"
}

# The main window's controls by id, named as in app/ui/control_ids.h, where
# QX.exe takes them from; group boxes have id 0.
declare -A QX_ID=()
while read -r name value; do
  QX_ID[$name]=$value
done < <(sed -nE 's/^[[:space:]]*([A-Za-z0-9_]+) = ([0-9]+),.*/\1 \2/p' "$root/app/ui/control_ids.h")
# The option check boxes, named for their settings, take their ids from their
# rows' places in the panel's tables (OptionBoxId in control_ids.h).
qx_option_ids() {
  local table=$1 first first_rows later row=0 setting
  read -r first first_rows later < <(sed -nE "s/.*$2\{([0-9]+), ([0-9]+), ([0-9]+),.*/\1 \2 \3/p" \
    "$root/app/ui/control_ids.h")
  while read -r setting; do
    if ((row < first_rows)); then QX_ID[$setting]=$((first + row)); else QX_ID[$setting]=$((later + row - first_rows)); fi
    row=$((row + 1))
  done < <(sed -n "/^constexpr OptionRow P::$table\[\] = {/,/^};/s/^ *{SettingId::\([A-Za-z0-9_]*\),.*/\1/p" \
    "$root/app/prefs/preferences_panel_win.cpp")
}
qx_option_ids kProgramOptions kProgramOptionIds
qx_option_ids kListOptions kListOptionIds

control() {
  local id=${QX_ID[$1]:-$1} tree line
  if [ $# -ge 2 ]; then tree=$2; else tree=$(wintree handle "$WINDOW_HANDLE") || return 1; fi
  while IFS= read -r line; do
    [ "$(field id "$line")" == "$id" ] && { echo "$line"; return 0; }
  done < <(grep -F " id=$id " <<<"$tree")
  return 1
}

control_is() {
  local line
  line=$(control "$1") && [ "$(field "$2" "$line")" == "$3" ]
}

click_line() {
  local line=$1 x y
  x=$(($(field ox "$line") + $(field cw "$line") / 2))
  y=$(($(field oy "$line") + $(field ch "$line") / 2))
  xdotool mousemove "$x" "$y" || return 1
  case "${2:-left}" in
    double) xdotool click --repeat 2 --delay 80 1 ;;
    left) xdotool click 1 ;;
    middle) xdotool click 2 ;;
    right) xdotool click 3 ;;
    *) echo "click_line: unknown click $2" >&2; return 2 ;;
  esac
}

# No window manager runs: focus is given, not activated, and the key goes to
# whatever has the focus.
has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]
}

focus_window() {
  xdotool windowfocus "$1" 2>/dev/null
  wait_for 2 has_focus "$1"
}

window_gone() {
  ! wintree handle "$1" >/dev/null
}

answer_box() {
  [ -n "$BOX_X11" ] && [ "$BOX_X11" != 0 ] || return 1
  focus_window "$BOX_X11"
  xdotool key "$1"
  wait_for "${2:-10}" window_gone "$BOX_HANDLE"
}

# Keys held long enough for the program to read their state: 80 ms between
# presses, 150 ms on the main key.
type_combination() {
  local args=() key
  for key in "${@:1:$#-1}"; do args+=("keydown $key" "usleep 80000"); done
  args+=("keydown ${!#}" "usleep 150000" "keyup ${!#}" "usleep 80000")
  for key in "${@:1:$#-1}"; do args+=("keyup $key"); done
  xte "${args[@]}"
}

# The probe is a console program: Wine gives it a console host whose window
# takes the X focus while it lives, so the record is followed by its end.
combination_starts() {
  local seconds=$1 xid=$2 record=$3
  shift 3
  rm -f "$record"
  focus_window "$xid"
  type_combination "$@"
  wait_for "$seconds" test -e "$record" || return 1
  wait_for 10 no_process_left conhost.exe
}

# Without a tray manager Wine shows the icons as 20x20 children of this window.
tray_icons() {
  wintree title "Wine System Tray" 2>/dev/null | grep '^1 .* class=__winex11_tray_icon '
}

tray_has_icons() {
  [ "$(tray_icons | wc -l)" -ge "$1" ]
}

tray_click() {
  local n=${2:-1}
  wait_for 10 tray_has_icons "$n" || return 1
  click_line "$(tray_icons | sed -n "${n}p")" "$1"
}

screenshot() {
  mkdir -p "$(dirname "$1")"
  import -window "${2:-root}" "$1" 2>/dev/null
}
