#!/usr/bin/env bash
# Tests of scripts/run's handling of the source's character set: a UTF-8
# source with Cyrillic letters is compiled as CP866 (one byte per letter, so
# WRITEXY columns hold), a character CP866 lacks stops the run with its line,
# and a CP866 source is compiled as it is. Output to a pipe stays CP866.
#
# usage: run_script_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
root=$1
export BUILD_DIR=$2
run=$root/scripts/run
tmp=$(mktemp -d "${TMPDIR:-/tmp}/run_script_test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
passed=0

check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
  fi
}

cp866() { printf '%s' "$1" | iconv -f UTF-8 -t CP866; }

# UTF-8 Cyrillic text: the screen holds one CP866 byte per letter at the
# WRITEXY column, and piped output is CP866.
cat >"$tmp/hello.pas" <<'PAS'
/* Привет */
BEGIN
WRITEXY(5, 1, "Привет, мир");
WRITEXY(10, 2, "Ёлка", "!");
WRITE("ok");
END.
PAS
out=$("$run" --work "$tmp/hello" "$tmp/hello.pas" --screen="$tmp/hello.screen" 2>&1)
check "UTF-8 source: exit code" 0 $?
check "UTF-8 source: output is CP866" "$(cp866 'Привет, мирЁлка!ok')" "$out"
check "UTF-8 source: screen" "$(printf '\n     %s\n          %s' "$(cp866 'Привет, мир')" \
  "$(cp866 'Ёлка!ok')")" "$(cat "$tmp/hello.screen")"
check "UTF-8 source: the compiler got CP866" "$(cp866 '/* Привет */')" \
  "$(head -n 1 "$tmp/hello/hello.pas")"

# A byte order mark is not part of the program.
printf '\xef\xbb\xbfBEGIN\nWRITE("Ж");\nEND.\n' >"$tmp/bom.pas"
out=$("$run" "$tmp/bom.pas" 2>&1)
check "byte order mark: output" "$(cp866 'Ж')" "$out"

# A character without a CP866 form: the line is named, nothing is compiled.
printf 'BEGIN\nWRITE("ok");\nWRITE("цена 5€");\nEND.\n' >"$tmp/euro.pas"
err=$("$run" --work "$tmp/euro" "$tmp/euro.pas" 2>&1 >/dev/null)
check "no CP866 form: exit code" 2 $?
check "no CP866 form: message" \
  'run: euro.pas: line 3: "€" has no form in code page 866 (the source is read as UTF-8); nothing compiled' \
  "$err"
check "no CP866 form: nothing compiled" "" "$(ls "$tmp/euro")"

# A CP866 source (not valid UTF-8) and an ASCII one are compiled as they are.
cp866 $'BEGIN\nWRITEXY(3, 0, "Привет");\nEND.\n' >"$tmp/dos.pas"
out=$("$run" "$tmp/dos.pas" --screen="$tmp/dos.screen" 2>&1)
check "CP866 source: output" "$(cp866 'Привет')" "$out"
check "CP866 source: screen" "   $(cp866 'Привет')" "$(cat "$tmp/dos.screen")"
printf 'BEGIN\nWRITE("plain");\nEND.\n' >"$tmp/ascii.pas"
check "ASCII source: output" "plain" "$("$run" "$tmp/ascii.pas" 2>&1)"

check "--help tells of UTF-8 sources" 1 "$("$run" --help | grep -c 'saved as UTF-8')"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
