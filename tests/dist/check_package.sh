#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it, checked from the outside with
# Debian's own tools. Each check is one ctest case:
#
#   check_package.sh build     BUILD_DIR PACKAGE_DIR   cpack makes the .deb in PACKAGE_DIR
#   check_package.sh CHECK     BUILD_DIR PACKAGE_DIR [SOURCE_DIR]
#
# CHECK is contents, programs, desktop, appstream, udev, man, fonts,
# hardening, reproducible, window, completion or lintian; each works on the
# one .deb in PACKAGE_DIR and on its files unpacked by dpkg -x. SOURCE_DIR is
# the source tree (reproducible: no file may name it or the build folder).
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

# The hicolor sizes the icon comes in, beside the SVG.
icon_sizes=(16 22 24 32 48 64 128 256)
# The window's own Chinese texts and full-width punctuation, which the font
# the package depends on must hold.
chinese_texts=("确认要退出程序吗？" "确认退出" "工程模式" "测试模式" "Transmission Error，Check Radio")

# The files every package must hold, relative to /.
expected_files=(
  usr/bin/tarvex
  usr/bin/tarvex-cli
  usr/bin/tarvex-radio-sim
  usr/share/applications/tarvex.desktop
  usr/share/icons/hicolor/scalable/apps/tarvex.svg
  usr/share/mime/packages/tarvex.xml
  usr/share/metainfo/org.tarvex.tarvex.metainfo.xml
  usr/lib/udev/rules.d/60-tarvex.rules
  usr/share/man/man1/tarvex.1.gz
  usr/share/man/man1/tarvex-cli.1.gz
  usr/share/man/man1/tarvex-radio-sim.1.gz
  usr/share/bash-completion/completions/tarvex-cli
  usr/share/doc/tarvex/copyright
  usr/share/doc/tarvex/changelog.gz
  usr/share/lintian/overrides/tarvex
  usr/share/tarvex/lists/frs-gmrs.csv
  usr/share/tarvex/lists/pmr446.csv
  usr/share/tarvex/lists/china-public.csv
  usr/share/tarvex/lists/uhf-cb-au-nz.csv
)

for size in "${icon_sizes[@]}"; do
  expected_files+=("usr/share/icons/hicolor/${size}x${size}/apps/tarvex.png")
done

# The ELF files of an unpacked package, one a line.
elf_files() {
  find "$1" -type f -print0 | while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] && printf '%s\n' "$file"
  done
}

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
  members=$(ar t "$deb" | tr '\n' ' ')
  # Control files and files xz-compressed, in the order dpkg requires.
  [ "$members" = "debian-binary control.tar.xz data.tar.xz " ] ||
    fail "the package's files are not xz-compressed as Debian's: $members"
  for size in "${icon_sizes[@]}"; do
    dims=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/tarvex.png")
    grep -q "PNG image data, $size x $size," <<<"$dims" || fail "the ${size}x${size} icon is $dims"
  done
  dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -x './postinst' >/dev/null || fail "the package has no postinst"
  dpkg-deb -I "$deb" postinst | grep 'udevadm control --reload-rules' >/dev/null ||
    fail "the postinst does not reload the udev rules"
  # Every changelog entry is signed by the package's maintainer.
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  signers=$(zcat "$root/usr/share/doc/tarvex/changelog.gz" | sed -n 's/^ -- \(.*\)  [A-Z][a-z][a-z], .*$/\1/p' | sort -u)
  [ "$signers" = "$maintainer" ] ||
    fail "the changelog is signed by '$signers', the package's maintainer is '$maintainer'"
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
  # As from a console or cron: no session, so no XDG_RUNTIME_DIR either.
  said=$(env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY "$bin/tarvex-cli" sheet "$plan" -o "$sheet" 2>&1) ||
    fail "tarvex-cli sheet failed: $said"
  [ -z "$said" ] || fail "tarvex-cli sheet said on a console without a session: $said"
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
  entry=$root/usr/share/applications/tarvex.desktop
  grep -qx 'Exec=tarvex %f' "$entry" || fail "Exec is not 'tarvex %f': the entry takes no file"
  grep -qx 'MimeType=application/x-tarvex-channel-plan;' "$entry" || fail "the entry names no channel file type"
  need update-mime-database shared-mime-info
  need gio libglib2.0-bin
  # The package's type in a MIME database of its own, beside the system's:
  # a channel file written by the packaged tool is known by it.
  share=$(mktemp -d)
  mkdir -p "$share/mime/packages"
  cp "$root/usr/share/mime/packages/tarvex.xml" "$share/mime/packages/"
  said=$(update-mime-database -V "$share/mime" 2>&1) || fail "update-mime-database refused tarvex.xml: $said"
  grep -qi 'warning\|error' <<<"$said" && fail "update-mime-database: $said"
  { printf '1:Normal\r\n'; for _ in $(seq 2 132); do printf '\r\n'; done; } >"$share/plan.txt"
  printf 'just some text\n' >"$share/notes.txt"
  types=$(for file in plan.txt notes.txt; do
    XDG_DATA_HOME=$share XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$share/$file" |
      sed -n 's/^ *standard::content-type: //p'
  done | tr '\n' ' ')
  rm -rf "$share"
  [ "$types" = "application/x-tarvex-channel-plan text/plain " ] ||
    fail "a channel file and a text file are known as: $types"
  say "desktop entry valid, takes a channel file"
  ;;
appstream)
  need appstreamcli appstream
  metainfo=$root/usr/share/metainfo/org.tarvex.tarvex.metainfo.xml
  appstreamcli validate --no-net "$metainfo"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no licence"
  if grep -q '<url\|<image' "$metainfo"; then
    fail "the metainfo names an address: there is no project page to keep it"
  fi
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
  # Every tag, down to the pedantic ones, and the overridden ones (O:) for
  # the record. The package's overrides (dist/debian/tarvex.lintian-overrides)
  # say why each is not so; any other tag fails, and so does an override
  # that no longer silences anything (unused-override).
  tags=$(lintian -I --pedantic --show-overrides --tag-display-limit 0 "$deb" 2>&1) || true
  printf '%s\n' "$tags"
  faults=$(grep -E '^[EWIPX]: ' <<<"$tags" || true)
  if [ -n "$faults" ]; then
    # The maintainer is the packager (DEBFULLNAME and DEBEMAIL, else the
    # commit's author; cmake/tarvex_maintainer.cmake).
    if grep -E ': (bogus-mail-host|bogus-mail-host-in-debian-changelog|root-in-contact|malformed-contact|no-phrase) ' \
         <<<"$faults" >/dev/null; then
      say "note: lintian does not accept the maintainer $(dpkg-deb -f "$deb" Maintainer); set DEBFULLNAME and DEBEMAIL"
    fi
    fail "lintian tags the package:"$'\n'"$faults"
  fi
  say "lintian: no tag beyond the package's overrides"
  ;;
fonts)
  need fc-list fontconfig
  # The first font the package depends on, as apt installs it, holds every
  # character of the window's own Chinese texts.
  font_package=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -E '^ *fonts-' | head -n 1 | sed 's/^ *//; s/ *|.*//')
  [ -n "$font_package" ] || fail "the package depends on no font: $(dpkg-deb -f "$deb" Depends)"
  dpkg-query -W -f='${Status}' "$font_package" 2>/dev/null | grep -q 'install ok installed' ||
    fail "$font_package is not installed here (scripts/setup installs it)"
  font_file=$(dpkg -L "$font_package" | grep -E '\.(ttf|ttc|otf)$' | head -n 1)
  [ -n "$font_file" ] || fail "$font_package holds no font file"
  codes=$(printf '%s' "${chinese_texts[@]}" | iconv -f UTF-8 -t UTF-32LE | od -An -tx4 -v |
    tr -s ' ' '\n' | grep -v '^$' | sort -u | sed 's/^0*//' | tr '\n' ' ')
  fc-list ":charset=$codes" file | grep -F "$font_file" >/dev/null ||
    fail "$font_file lacks characters of the window's texts ($codes)"
  say "$font_package ($font_file) holds the window's Chinese texts"
  ;;
hardening)
  # Built with Debian's hardening and stripped as Debian strips.
  need hardening-check devscripts
  while IFS= read -r file; do
    # Debian's own judge of PIE, stack protector, fortified functions, relro
    # and BIND_NOW. Debian 12's dpkg-buildflags turns on no control-flow
    # protection on amd64, so that one is not asked.
    said=$(hardening-check --nocfprotection "$file") || fail "hardening-check: $said"
    name=${file#"$root"/}
    readelf -S -W "$file" | grep -E ' \.comment ' >/dev/null && fail "$name keeps its .comment section"
    readelf -d -W "$file" | grep -E 'BIND_NOW|FLAGS_1.*NOW' >/dev/null || fail "$name is not linked with BIND_NOW"
    readelf -l -W "$file" | grep GNU_RELRO >/dev/null || fail "$name has no read-only relocations (relro)"
    symbols=$(readelf --dyn-syms -W "$file")
    grep -F '__stack_chk_fail' <<<"$symbols" >/dev/null || fail "$name has no stack protector"
    # As lintian judges it: a program that calls a function _FORTIFY_SOURCE
    # has a checked form of, and no checked function at all, was built without.
    if ! grep -E '__[a-z0-9_]+_chk(@|$| )' <<<"$symbols" >/dev/null &&
       grep -E ' (memcpy|memmove|memset|strcpy|strcat|strncpy|sprintf|snprintf|vsnprintf|printf|fprintf|read|fgets)@' <<<"$symbols" >/dev/null; then
      fail "$name calls no fortified function"
    fi
  done < <(elf_files "$root")
  say "every program and module hardened and stripped"
  ;;
reproducible)
  # What two builds of one commit could differ in beside the code: file
  # times, modes, gzip headers, the man pages' dates, the build's paths.
  release_date=$(sed -n 's/^Tarvex [^ ]* (\(.*\))$/\1/p' "$source_dir/NEWS" | head -n 1)
  for part in --fsys-tarfile --ctrl-tarfile; do
    odd=$(dpkg-deb "$part" "$deb" | tar -tv --full-time | grep -v " $release_date 00:00:00 " || true)
    [ -z "$odd" ] || fail "files not dated the release's day ($release_date):"$'\n'"$odd"
  done
  odd=$(ar tv "$deb" | awk '$1 != "rw-r--r--" || $2 != "0/0"')
  [ -z "$odd" ] || fail "the package's members have modes that follow the builder's umask:"$'\n'"$odd"
  odd=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/ || $2 != "root/root"')
  [ -z "$odd" ] || fail "files with modes or owners that follow the builder:"$'\n'"$odd"
  while IFS= read -r gz; do
    [ "$(od -An -tx1 -j4 -N4 "$gz" | tr -d ' ')" = 00000000 ] || fail "${gz#"$root"/} has a time in its gzip header"
  done < <(find "$root" -name '*.gz')
  for page in "$root"/usr/share/man/man1/*.1.gz; do
    zcat "$page" | grep '^\.TH' | grep -F "$release_date" >/dev/null ||
      fail "$(basename "$page") is not dated $release_date: $(zcat "$page" | grep '^\.TH')"
  done
  for folder in "$source_dir" "$build"; do
    named=$(grep -rlaF "$(realpath "$folder")" "$root" || true)
    [ -z "$named" ] || fail "files name the build's folder $folder:"$'\n'"$named"
  done
  say "dated $release_date, modes fixed, no build path"
  ;;
window)
  need xvfb-run xvfb
  need xprop x11-utils
  need xwininfo x11-utils
  # The window sets its icon (the title bar's and the task bar's), and the
  # font it asks fontconfig for holds the exit question.
  TARVEX_COM1= xvfb-run -a -s "-screen 0 1280x1024x24" "$(dirname "$0")/window_icon.sh" "$root/usr/bin/tarvex"
  ;;
completion)
  need bash bash-completion
  [ -r /usr/share/bash-completion/bash_completion ] || fail "bash-completion is not installed"
  # --port offers COM1..COM16 and the devices the tool lists, not every
  # /dev/tty*; TARVEX_COM3 puts a device of this test's own on the list.
  offered=$(PATH="$root/usr/bin:$PATH" TARVEX_COM3=/dev/tarvex-test-cable bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_WORDS=(tarvex-cli --port "")
    COMP_CWORD=2
    COMP_LINE="tarvex-cli --port "
    COMP_POINT=${#COMP_LINE}
    _tarvex_cli
    printf "%s\n" "${COMPREPLY[@]}"' bash "$root/usr/share/bash-completion/completions/tarvex-cli")
  listed=$(TARVEX_COM3=/dev/tarvex-test-cable "$root/usr/bin/tarvex-cli" ports |
    awk '$2 ~ /^\// { print $2 } /^  \// { print $1 }')
  for n in $(seq 1 16); do grep -qx "COM$n" <<<"$offered" || fail "--port does not offer COM$n"; done
  grep -qx /dev/tarvex-test-cable <<<"$offered" || fail "--port does not offer the device behind COM3:"$'\n'"$offered"
  while IFS= read -r word; do
    grep -qx 'COM[0-9]*' <<<"$word" && continue
    grep -qxF "$word" <<<"$listed" || fail "--port offers $word, which tarvex-cli ports does not list"
  done <<<"$offered"
  say "--port offers COM1..COM16 and the $(wc -l <<<"$listed") listed devices"
  ;;
*)
  fail "no such check: $check"
  ;;
esac
