#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target: run_fuzzer.sh BINARY SEEDS WORKDIR [SECONDS [LIBFUZZER OPTIONS...]]
# New inputs go to WORKDIR/corpus (the seeds are only read) and a crashing
# input to WORKDIR/artifacts. A dictionary fuzz/NAME.dict, NAME being the
# seed folder's name, is passed when there is one, and so is the longest
# input that means something to the target (libFuzzer would go up to 4 KB).
# Exits 77 (reported as skipped by ctest) when the target was not built, which
# is the case without clang: the fuzz targets live in the second build tree
# that scripts/build configures with clang++.
set -euo pipefail
binary="$1" seeds="$2" work="$3" seconds="${4:-10}"
shift $(( $# < 4 ? $# : 4 ))
if [ ! -x "$binary" ]; then
  echo "skipped: $binary is not built (needs clang++ and scripts/build)"
  exit 77
fi
name="$(basename "$seeds")"
dict="$(dirname "$0")/$name.dict"
options=()
if [ -f "$dict" ]; then options+=("-dict=$dict"); fi
case "$name" in
  # A read's replies: 26 frames of at most 20 bytes each.
  receiver) options+=(-max_len=520) ;;
  # A channel file: 132 short lines, about 1 KB, with room for repeated
  # setting groups and texts outside ASCII.
  channel_*) options+=(-max_len=3072) ;;
esac
mkdir -p "$work/corpus" "$work/artifacts"
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" "${options[@]}" "$@" "$work/corpus" "$seeds"
