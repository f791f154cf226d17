#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a running X server (xvfb-run): starts the window program TARVEX, waits
# for its main window to be mapped, and checks that the window carries its
# icon (_NET_WM_ICON, which the title bar and the task bar show) in more than
# one size.
#
#   window_icon.sh TARVEX
set -euo pipefail
tarvex=$1
fail() { printf 'FAIL: %s\n' "$*"; exit 1; }

QT_QPA_PLATFORM=xcb "$tarvex" &
program=$!
trap 'kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true' EXIT
window=
# The main window's caption is "Program" and three spaces.
for _ in $(seq 1 600); do
  kill -0 "$program" 2>/dev/null || fail "tarvex ended before it showed its window"
  window=$(xwininfo -root -tree | awk '/"Program   "/ { print $1; exit }')
  [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
  window=
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear within a minute"
icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
grep -q '^_NET_WM_ICON = ' <<<"$icon" || fail "the window sets no icon: $icon"
# The property is width, height, then width*height pixels, size after size.
sizes=$(tr -d ' ' <<<"${icon#*= }" | tr ',' '\n' | awk '
  { value[NR] = $1 }
  END { i = 1; while (i + 1 <= NR) { w = value[i]; h = value[i + 1]; printf "%dx%d ", w, h; i += 2 + w * h } }')
[ "$(wc -w <<<"$sizes")" -gt 1 ] || fail "the window's icon comes in one size only: $sizes"
printf 'the window sets its icon in the sizes %s\n' "$sizes"
