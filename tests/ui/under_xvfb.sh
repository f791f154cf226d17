#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under a virtual X server whose screen is WxH physical
# pixels, as scripts/screenshot starts one. Skipped (exit 77, with the
# reason) where xvfb-run is missing; scripts/setup installs it.
#
#   under_xvfb.sh WxH PROGRAM [ARGUMENT...]
set -uo pipefail
screen=$1
shift
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is missing (scripts/setup installs the package xvfb)"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
