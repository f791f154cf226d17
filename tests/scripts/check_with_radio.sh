#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/run puts behind COM1 before it starts the window (the part of
# it after the build, scripts/with-radio), with a command in the window's
# place. A table of cases, each checking the exit status, what the script
# said, what COM1 was for the command and that no simulated radio is left
# running. The case without a cable needs a machine that lists a serial
# device and no USB cable (a built-in ttyS0, as most virtual machines have);
# elsewhere it is skipped, with the reason.
#
#   check_with_radio.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
export TARVEX_BUILD_DIR=$2
cli=$TARVEX_BUILD_DIR/src/cli/tarvex-cli
with_radio=$source_dir/scripts/with-radio
unset TARVEX_TIME_SCALE
failures=0
skipped=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL $case_name: $*"; failures=$((failures + 1)); }

# run_case NAME COM1 EXIT SAID COMMAND...: COM1 "unset" leaves TARVEX_COM1
# out; SAID is a pattern (grep -E) for the script's own line.
run_case() {
  case_name=$1 com1=$2 want_exit=$3 said=$4
  shift 4
  local environment=(env -u TARVEX_COM1)
  [ "$com1" != unset ] && environment=(env "TARVEX_COM1=$com1")
  local failures_before=$failures
  "${environment[@]}" "$with_radio" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" = "$want_exit" ] || fail "exit $status, wanted $want_exit; stderr: $(cat "$work/err")"
  grep -Eq "^scripts/run: $said" "$work/out" || fail "it said: $(grep '^scripts/run' "$work/out")"
  # A simulated radio it started (no options, unlike those of the other
  # tests) ends with the command.
  if pgrep -fx "$TARVEX_BUILD_DIR/sim/tarvex-radio-sim" >/dev/null; then
    fail "a simulated radio is still running"
  fi
  [ "$failures" = "$failures_before" ] && echo "ok   $case_name"
}

# No USB cable, a built-in port listed: the simulated radio is COM1 and answers.
listing=$(env -u TARVEX_COM1 "$cli" ports)
if ! grep -Eq '^COM[0-9]+ +/dev/' <<<"$listing" || grep -q ' USB cable' <<<"$listing"; then
  echo "skip no USB cable, a built-in port: this machine lists no serial device, or a USB cable"
  skipped=1
else
  run_case "no USB cable, a built-in port" unset 0 \
    "no USB programming cable is plugged in; the simulated radio on /dev/pts/[0-9]+ is COM1" \
    "$cli" read -o "$work/radio.txt"
  grep -q "Read OK" "$work/err" || fail "the read said: $(cat "$work/err")"
  [ "$(wc -l <"$work/radio.txt")" = 132 ] || fail "the plan read has $(wc -l <"$work/radio.txt") lines"
  # The command's own exit status comes back, and the radio stops all the same.
  run_case "the command fails" unset 3 "no USB programming cable is plugged in" sh -c 'exit 3'
fi

# TARVEX_COM1 set: left as it is, no simulated radio.
run_case "TARVEX_COM1 names a port" /dev/ttyS0 0 \
  "COM1 is /dev/ttyS0, as TARVEX_COM1 says \\(no simulated radio\\)" sh -c 'echo "COM1=$TARVEX_COM1"'
grep -qx "COM1=/dev/ttyS0" "$work/out" || fail "the command saw $(grep COM1= "$work/out")"
run_case "TARVEX_COM1 set empty" "" 0 \
  "COM1 is no device, as TARVEX_COM1 says \\(no simulated radio\\)" sh -c 'echo "COM1=[${TARVEX_COM1-unset}]"'
grep -qx "COM1=\\[\\]" "$work/out" || fail "the command saw $(grep COM1= "$work/out")"

[ "$failures" = 0 ] || exit 1
[ "$skipped" = 0 ] || exit 77
exit 0
