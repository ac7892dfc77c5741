#!/usr/bin/env bash
# The Windows-side tests of the settings file and the code pages, run again
# with the double-byte system code page 932: there a byte the code page has
# no character for (a lone lead byte) can stand in QX.ini, and the platform's
# profile writer cannot write it back. Prints a PASS/FAIL line per test.
set -uo pipefail
# shellcheck source=tests/desktop/lib.sh
source "$(dirname "$0")/lib.sh"
desktop_env

locales="$TEST_TMP/locale"
mkdir -p "$locales"
localedef -i ja_JP -f SHIFT_JIS "$locales/ja_JP.SJIS" >/dev/null 2>&1
if [ ! -d "$locales/ja_JP.SJIS" ]; then
  echo "FAIL make_ja_JP_SJIS_locale"
  exit 1
fi
japanese=(env LOCPATH="$locales" LC_CTYPE=ja_JP.SJIS)

# Left out: the tests that take the system code page to be a single-byte one
# (bytes 0xC9 and 0xE9 are letters; the Russian pack's bytes each read as a
# character, where the snapshot keeps what 932 cannot read).
log="$TEST_TMP/win_tests.log"
"${japanese[@]}" "$root/cmake/wine-run.sh" "$bin/win_tests.exe" \
  --gtest_filter='ProfileFile.*:Win32CodePage.*:-ProfileFile.TextsReachTheFileInTheSystemCodePageWithTwins' \
  --gtest_output="xml:$(winepath -w "$TEST_TMP/win_tests.xml" 2>/dev/null)" >"$log" 2>&1
check_equal tests_ran_in_code_page_932 1 "$(grep -c 'name="code_page" value="932"' "$TEST_TMP/win_tests.xml" 2>/dev/null)"
sed -n 's/^\[       OK \] \([^ ]*\).*/PASS \1/p; s/^\[  FAILED  \] \([^ ]*\) (.*/FAIL \1/p' "$log" | tr -d '\r'
grep -q '^\[  PASSED  \]' "$log" || { echo "FAIL win_tests_summary"; tail -n 30 "$log"; }
