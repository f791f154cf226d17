#!/usr/bin/env bash
# Runs one fuzz target briefly for ctest: run_fuzzer.sh BINARY SEEDS WORKDIR [SECONDS]
# Exits 77 (reported as skipped) when the target was not built, which is the
# case without clang: the fuzz targets live in the second build tree that
# scripts/build configures with clang++.
set -euo pipefail
binary="$1" seeds="$2" work="$3" seconds="${4:-10}"
if [ ! -x "$binary" ]; then
  echo "skipped: $binary is not built (needs clang++ and scripts/build)"
  exit 77
fi
mkdir -p "$work/corpus" "$work/artifacts"
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
