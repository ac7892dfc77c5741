#!/usr/bin/env bash
# Builds the tree: `native` (rules + unit tests), `fuzz` (libFuzzer targets),
# `win` (QX.exe, hook library, Windows-side tests) or `all`; a Windows build also lays out dist/Vantor/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
jobs=$(nproc)

build_native() {
  cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$root/build/native" -j"$jobs"
}

# libFuzzer targets of the readers of outside files, built with clang.
build_fuzz() {
  cmake -S "$root" -B "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$root/build/fuzz" -j"$jobs" --target archive_fuzz help_text_fuzz memory_profile_fuzz
}

build_win() {
  cmake -S "$root" -B "$root/build/win" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
  cmake --build "$root/build/win" -j"$jobs"
  bash "$root/scripts/layout-dist.sh"
}

case "$what" in
  native) build_native ;;
  win) build_win ;;
  fuzz) build_fuzz ;;
  all) build_native; build_fuzz; build_win ;;
  *) echo "usage: $0 [native|fuzz|win|all]" >&2; exit 2 ;;
esac
