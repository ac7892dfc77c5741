# Sourced by run.sh, test.sh and bench.sh: a display, a private Wine prefix and
# one idle program that keeps the prefix's services up for the whole run.
#   vantor_env_start [own-display]   sets DISPLAY, WINEPREFIX and friends; an own display
#                                    has the size VANTOR_SCREEN (default 1280x800x24)
#   vantor_env_stop                  ends what vantor_env_start began

export WINEDEBUG=-all
# winedbg off: a crashing program ends instead of waiting for a debugger for ever.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export WINEARCH=win64

vantor_env_start() {
  local own_display=${1:-}
  VANTOR_XVFB_PID=""
  if [ -n "$own_display" ] || [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself, so parallel runs never collide.
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${VANTOR_SCREEN:-1280x800x24}" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    VANTOR_XVFB_PID=$!
    local waited
    for waited in $(seq 1 100); do
      [ -s "$fdfile" ] && break
      sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
    rm -f "$fdfile"
    local i
    for i in $(seq 1 100); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
  fi

  export WINEPREFIX
  WINEPREFIX=$(mktemp -d /tmp/vantor-wine.XXXXXX)
  wineboot -i >/dev/null 2>&1 || true
  # No window manager runs: unmanaged windows avoid a 2 s stall per hidden window.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  # Without a window manager Wine moves its foreground window only when one
  # asks it to: with this off, an X focus change (xdotool windowfocus) does it.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /d N /f >/dev/null 2>&1 || true
  local idle=${VANTOR_IDLE_EXE:-}
  if [ -n "$idle" ] && [ -f "$idle" ]; then
    wine "$idle" >/dev/null 2>&1 &
    VANTOR_IDLE_PID=$!
  fi
}

vantor_env_stop() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    # Wine keeps a /tmp/wine-XXXXXX folder per prefix, named in the prefix's
    # "wineserver" file.
    local serverdir=""
    [ -f "$WINEPREFIX/wineserver" ] && serverdir="/tmp/$(basename "$(cat "$WINEPREFIX/wineserver")")"
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    case "$serverdir" in /tmp/wine-?*) rm -rf "$serverdir" ;; esac
  fi
  if [ -n "${VANTOR_XVFB_PID:-}" ]; then
    kill "$VANTOR_XVFB_PID" 2>/dev/null || true
    wait "$VANTOR_XVFB_PID" 2>/dev/null || true
  fi
}
