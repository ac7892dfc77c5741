#!/usr/bin/env bash
# Builds the tree: `native` (rules + unit tests), `win` (QX.exe, hook library,
# Windows-side tests) or `all`; a Windows build also lays out dist/Vantor/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
jobs=$(nproc)

build_native() {
  cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$root/build/native" -j"$jobs"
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
  all) build_native; build_win ;;
  *) echo "usage: $0 [native|win|all]" >&2; exit 2 ;;
esac
