# shellcheck shell=bash disable=SC2154  # dist, TEST_TMP and PROGRAM_DIR are lib.sh's
# Sourced by lib.sh: the program folder a test starts from, the settings file
# in it, and checksums of what the program leaves behind.
#
#   make_program_folder [NAME]       copies dist/Vantor to a fresh PROGRAM_DIR (TEST_TMP/NAME when given)
#   set_ini SECTION KEY VALUE [FILE] sets one key in QX.ini (or FILE), keeping its line ends and bytes
#   set_switches "SECTION KEY VALUE"...  set_ini for each triple, in QX.ini
#   ini_value SECTION KEY [FILE]     prints one key's value as written in the file
#   checksum FILE                    the file's SHA-256
#   folder_sums DIR                  one "checksum  path" line per file in DIR, sorted
#   same_file A B                    true when A and B are equal byte for byte

make_program_folder() {
  [ -f "$dist/QX.exe" ] || { echo "no program folder at $dist: build first" >&2; return 1; }
  if [ $# -ge 1 ]; then
    PROGRAM_DIR="$TEST_TMP/$1"
    mkdir -p "$PROGRAM_DIR" || return 1
  else
    PROGRAM_DIR=$(mktemp -d "$TEST_TMP/program.XXXXXX")
  fi
  cp -a "$dist/." "$PROGRAM_DIR/"
}

# The value is written byte for byte: give it in the file's code page. Names
# match without regard to case, as the profile functions do; the first key of
# that name is the one changed. A missing key is added at the end of its
# section, a missing section at the end of the file.
set_ini() {
  local file=${4:-$PROGRAM_DIR/QX.ini}
  INI_SECTION=$1 INI_KEY=$2 INI_VALUE=$3 LC_ALL=C awk '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    function add() { printf "%s=%s%s\n", ENVIRON["INI_KEY"], ENVIRON["INI_VALUE"], eol; done = 1 }
    BEGIN { section = tolower(ENVIRON["INI_SECTION"]); key = tolower(ENVIRON["INI_KEY"]) }
    NR == 1 { eol = /\r$/ ? "\r" : "" }
    {
      line = $0; sub(/\r$/, "", line)
      if (line ~ /^[ \t]*\[.*\]/) {
        if (inside && !done) add()
        printf "%s", blanks; blanks = ""
        name = line; sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
        inside = tolower(trim(name)) == section
        if (inside) found = 1
        print; next
      }
      if (inside && trim(line) == "") { blanks = blanks $0 "\n"; next }
      printf "%s", blanks; blanks = ""
      eq = index(line, "=")
      if (inside && !done && eq && tolower(trim(substr(line, 1, eq - 1))) == key) {
        printf "%s=%s%s\n", substr(line, 1, eq - 1), ENVIRON["INI_VALUE"], eol; done = 1; next
      }
      print
    }
    END {
      if (inside && !done) add()
      printf "%s", blanks
      if (!found) { printf "%s[%s]%s\n", (NR ? eol "\n" : ""), ENVIRON["INI_SECTION"], eol; add() }
    }' "$file" >"$file.new" && cat "$file.new" >"$file" && rm -f "$file.new"
}

set_switches() {
  local switch
  # shellcheck disable=SC2086  # section, key and value
  for switch; do set_ini $switch || return 1; done
}

ini_value() {
  local file=${3:-$PROGRAM_DIR/QX.ini}
  INI_SECTION=$1 INI_KEY=$2 LC_ALL=C awk '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    BEGIN { section = tolower(ENVIRON["INI_SECTION"]); key = tolower(ENVIRON["INI_KEY"]) }
    {
      line = $0; sub(/\r$/, "", line)
      if (line ~ /^[ \t]*\[.*\]/) {
        name = line; sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
        inside = tolower(trim(name)) == section; next
      }
      eq = index(line, "=")
      if (inside && eq && tolower(trim(substr(line, 1, eq - 1))) == key) { print substr(line, eq + 1); found = 1; exit }
    }
    END { exit !found }' "$file"
}

checksum() {
  sha256sum "$1" | cut -d' ' -f1
}

folder_sums() {
  (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum)
}

same_file() {
  cmp -s "$1" "$2"
}
