#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tarvex_repack_deb.sh DEB EPOCH: rewrites DEB with its control files packed
# with xz (control.tar.xz, as dpkg-deb packs Debian's own) and every ar member
# header as dpkg-deb writes it: mode 100644, owner and group 0, dated EPOCH.
# The order stays debian-binary, control, data, as dpkg requires.
set -eu
deb=$1
epoch=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ar x "$deb"
for member in debian-binary data.tar.xz; do
  [ -f "$member" ] || { echo "tarvex_repack_deb: $deb has no $member" >&2; exit 1; }
done
if [ -f control.tar.gz ]; then
  gzip -dc control.tar.gz | xz -6 --threads=1 -c >control.tar.xz
elif [ ! -f control.tar.xz ]; then
  echo "tarvex_repack_deb: $deb has no control member" >&2
  exit 1
fi
# An ar member: a 60-byte header (name 16, time 12, owner 6, group 6, mode 8,
# size 10, "`\n"), the bytes, and one newline when their count is odd.
member() {
  size=$(wc -c <"$1" | tr -d ' ')
  printf '%-16s%-12s%-6s%-6s%-8s%-10s`\n' "$1" "$epoch" 0 0 100644 "$size"
  cat "$1"
  if [ $((size % 2)) -eq 1 ]; then printf '\n'; fi
}
{
  printf '!<arch>\n'
  member debian-binary
  member control.tar.xz
  member data.tar.xz
} >"$deb.new"
mv "$deb.new" "$deb"
