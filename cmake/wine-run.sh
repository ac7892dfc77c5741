#!/usr/bin/env bash
# Runs a Windows program under Wine; the caller's WINEPREFIX and DISPLAY are used
# (scripts/wine-env.sh prepares them for a whole test run).
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}
exec wine "$@"
