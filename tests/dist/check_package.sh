#!/usr/bin/env bash
# The Debian package as a user gets it, checked from the outside with
# Debian's own tools. Each check is one ctest case:
#
#   check_package.sh build     BUILD_DIR PACKAGE_DIR   cpack makes the .deb in PACKAGE_DIR
#   check_package.sh CHECK     BUILD_DIR PACKAGE_DIR [SOURCE_DIR]
#
# CHECK is contents, programs, desktop, appstream, udev, man or lintian; each
# works on the one .deb in PACKAGE_DIR and on its files unpacked by dpkg -x.
set -euo pipefail
# Under pipefail a `grep -q` that stops reading early fails its pipeline when
# the writer gets SIGPIPE: the checks below let grep read all its input.
check=$1
build=$2
packages=$3
source_dir=${4:-}

say() { printf '%s\n' "$*"; }
fail() { say "FAIL: $*"; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is not installed (scripts/setup installs $2)"; }

# The files every package must hold, relative to /.
expected_files=(
  usr/bin/tarvex
  usr/bin/tarvex-cli
  usr/bin/tarvex-radio-sim
  usr/share/applications/tarvex.desktop
  usr/share/icons/hicolor/scalable/apps/tarvex.svg
  usr/share/icons/hicolor/64x64/apps/tarvex.png
  usr/share/metainfo/org.tarvex.tarvex.metainfo.xml
  usr/lib/udev/rules.d/60-tarvex.rules
  usr/share/man/man1/tarvex.1.gz
  usr/share/man/man1/tarvex-cli.1.gz
  usr/share/man/man1/tarvex-radio-sim.1.gz
  usr/share/bash-completion/completions/tarvex-cli
  usr/share/doc/tarvex/copyright
  usr/share/doc/tarvex/changelog.gz
  usr/share/tarvex/lists/frs-gmrs.csv
  usr/share/tarvex/lists/pmr446.csv
  usr/share/tarvex/lists/china-public.csv
  usr/share/tarvex/lists/uhf-cb-au-nz.csv
)

if [ "$check" = build ]; then
  need cpack cmake
  need dpkg-shlibdeps dpkg-dev
  rm -rf "$packages"
  mkdir -p "$packages"
  cpack --config "$build/CPackConfig.cmake" -B "$packages" >"$packages/cpack.log" 2>&1 ||
    { cat "$packages/cpack.log"; fail "cpack did not build the package"; }
  ls "$packages"/*.deb
  exit 0
fi

shopt -s nullglob
debs=("$packages"/tarvex_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one tarvex_<version>_amd64.deb in $packages, found ${#debs[@]}"
deb=${debs[0]}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

case $check in
contents)
  listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./||')
  for file in "${expected_files[@]}"; do
    grep -qx "$file" <<<"$listing" || fail "the package does not hold /$file"
  done
  grep -q '^usr/lib/\(.*/\)\?tarvex/tarvex-sheet-painter\.so$' <<<"$listing" ||
    fail "the package does not hold the sheet painter under /usr/lib"
  [ "$(dpkg-deb -f "$deb" Section)" = hamradio ] || fail "the section is not hamradio"
  dpkg-deb -f "$deb" Depends | grep libqt6serialport6 >/dev/null ||
    fail "the dependencies were not worked out by dpkg-shlibdeps: $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -x './postinst' >/dev/null || fail "the package has no postinst"
  dpkg-deb -I "$deb" postinst | grep 'udevadm control --reload-rules' >/dev/null ||
    fail "the postinst does not reload the udev rules"
  say "${#expected_files[@]} files present in $(basename "$deb")"
  ;;
programs)
  bin=$root/usr/bin
  for program in tarvex tarvex-cli tarvex-radio-sim; do
    out=$("$bin/$program" --version) || fail "$program --version failed"
    [ "$out" = "$program $version" ] || fail "$program --version says '$out', the package is $version"
  done
  plan=$(mktemp)
  # A plan written by the packaged tool itself: the simulated radio's, read back.
  sim_out=$(mktemp)
  "$bin/tarvex-radio-sim" >"$sim_out" &
  sim=$!
  for _ in $(seq 1 100); do [ -s "$sim_out" ] && break; sleep 0.05; done
  device=$(head -n 1 "$sim_out")
  "$bin/tarvex-cli" --port "$device" read -o "$plan" || { kill "$sim"; fail "tarvex-cli read from the simulated radio failed"; }
  kill "$sim"
  wait "$sim" 2>/dev/null || true
  shown=$("$bin/tarvex-cli" show "$plan") || fail "tarvex-cli show failed"
  # The sheet paints through a module loaded for that command alone; the tool
  # itself takes no part of Qt's GUI side.
  sheet=$(mktemp)
  "$bin/tarvex-cli" sheet "$plan" -o "$sheet" 2>/dev/null || fail "tarvex-cli sheet failed"
  [ "$(head -c 5 "$sheet")" = "%PDF-" ] || fail "tarvex-cli sheet made no PDF"
  if readelf -d "$bin/tarvex-cli" | grep 'NEEDED.*libQt6Gui' >/dev/null; then
    fail "tarvex-cli links Qt Gui for every command"
  fi
  rm -f "$plan" "$sim_out" "$sheet"
  grep -q '^ *25 ' <<<"$shown" || fail "tarvex-cli show printed no 25th channel:"$'\n'"$shown"
  "$bin/tarvex-radio-sim" --help | grep -- '--stop-at-channel' >/dev/null || fail "tarvex-radio-sim --help lists no options"
  # The stock lists are found in share/tarvex/lists above the program.
  stock=$("$bin/tarvex-cli" import --list pmr446 -o - 2>/dev/null) || fail "tarvex-cli import --list pmr446 failed"
  grep -q '^446.19375' <<<"$stock" || fail "tarvex-cli import --list pmr446 did not bring the 16th PMR446 channel"
  say "the three programs run from the unpacked package, version $version"
  ;;
desktop)
  need desktop-file-validate desktop-file-utils
  desktop-file-validate "$root/usr/share/applications/tarvex.desktop"
  grep -qx 'Exec=tarvex' "$root/usr/share/applications/tarvex.desktop" || fail "Exec is not tarvex"
  say "desktop entry valid"
  ;;
appstream)
  need appstreamcli appstream
  metainfo=$root/usr/share/metainfo/org.tarvex.tarvex.metainfo.xml
  appstreamcli validate --no-net "$metainfo"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
  grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no screenshot"
  ;;
udev)
  rules=$root/usr/lib/udev/rules.d/60-tarvex.rules
  if command -v udevadm >/dev/null 2>&1 && udevadm verify --help >/dev/null 2>&1; then
    udevadm verify "$rules"
  else
    say "udevadm verify is not available here; checking the rule's syntax"
    "$(dirname "$0")/check_udev_rule.sh" "$rules"
  fi
  for id in 1a86:7523 067b:2303 067b:23a3 10c4:ea60 0403:6001 0403:6015; do
    grep -q "ATTRS{idVendor}==\"${id%%:*}\", ATTRS{idProduct}==\"${id##*:}\"" "$rules" ||
      fail "the rule does not name the cable $id"
  done
  grep -q 'TAG+="uaccess"' "$rules" || fail "the rule gives no uaccess"
  grep -q 'ENV{ID_MM_DEVICE_IGNORE}="1"' "$rules" || fail "the rule does not keep ModemManager away"
  ;;
man)
  need man man-db
  for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page") renders with warnings:"$'\n'"$warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | grep "^NAME" >/dev/null ||
      fail "$(basename "$page") renders no NAME section"
  done
  say "every man page renders without warnings"
  ;;
lintian)
  need lintian lintian
  # lintian exits non-zero for errors only; warnings are listed for the record.
  lintian --tag-display-limit 0 "$deb"
  ;;
*)
  fail "no such check: $check"
  ;;
esac
