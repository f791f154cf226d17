#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a screen reader's desktop would: a private D-Bus
# session, the accessibility bus on it (at-spi2-core) and a virtual X server,
# with Qt's AT-SPI bridge on. Skipped (exit 77, with the reason) where one of
# them is missing; scripts/setup installs them.
#
#   under_atspi.sh PROGRAM [ARGUMENT...]
set -uo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session xvfb-run; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing (scripts/setup installs dbus and xvfb)"
    exit 77
  fi
done
if [ ! -x "$launcher" ]; then
  echo "skipped: $launcher is missing (scripts/setup installs at-spi2-core)"
  exit 77
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
exec dbus-run-session -- bash -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  # The bus names itself on the session bus once it is up.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
  xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  status=$?
  kill $bus 2>/dev/null
  exit $status' "$launcher" "$@"
