#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (the zip that scripts/windows makes) under Wine, held
# against the Linux tool and the same simulated radio. One ctest case each:
#
#   wine_cases.sh CASE ZIP LINUX_CLI RADIO_SIM WORK_DIR
#
#   files      --version, show, import and export give the Linux tool's bytes;
#              sheet makes a PDF
#   radio      a write and a read through COM5 send the Linux tool's frames,
#              and the read's file is the Linux tool's
#   silent     a radio that never answers: the Linux tool's exit status and
#              words; a COM port that is not there: bad input (2), named
#   window     tarvex.exe maps its main window on a virtual display; with
#              TARVEX_WINDOWS_SCREENSHOT=FILE its picture is saved there
#   installer  the installer installs silently into a fresh Wine prefix, the
#              installed tarvex-cli.exe runs, and the uninstaller removes it
#
# Without the zip, or without Wine, a case says so and skips (exit 77).
set -euo pipefail
case_name=$1
zip=$2
linux_cli=$3
radio_sim=$4
work_root=$5

say() { printf '%s\n' "$*"; }
fail() { say "FAIL: $*"; exit 1; }
skip() { say "skipped: $*"; exit 77; }

[ -f "$zip" ] || skip "$zip has not been built (scripts/windows makes it)"
command -v wine >/dev/null 2>&1 || skip "Wine is not installed (scripts/windows installs it)"

export WINEDEBUG=-all
# No prompts to fetch Wine's .NET and browser stand-ins.
export WINEDLLOVERRIDES="mscoree,mshtml="
export TARVEX_TIME_SCALE=${TARVEX_TIME_SCALE:-0.2}
unset DISPLAY

work=$work_root/$case_name
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# One Wine prefix for the cases, set up by whichever comes first; the
# installer's own is fresh.
use_prefix() {
  export WINEPREFIX=$1
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1 \
      || fail "Wine could not set up the prefix $WINEPREFIX"
  ) 9>"$WINEPREFIX.lock"
  # The prefix's server started here, so that no program under test hands it
  # its standard error (the server writes its own reports there).
  wineserver -p30 >/dev/null 2>&1 </dev/null || true
}

unpack_zip() {
  cmake -E tar xf "$zip"
  programs=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'tarvex-*' | head -n1)
  [ -n "$programs" ] && [ -f "$programs/tarvex-cli.exe" ] || fail "the zip holds no tarvex-*/tarvex-cli.exe"
}

win_cli() { wine "$programs/tarvex-cli.exe" "$@"; }

# Runs a command, keeping its standard output, error and exit status in
# NAME.out, NAME.err and NAME.status. Wine's own complaint about its server
# connection, which a busy machine can draw from it as a program exits
# ("wine client error:2e0: sendmsg: ..."), is Wine's, not the program's
# words: NAME.err leaves it out (NAME.err.raw keeps everything).
record() {
  local name=$1
  shift
  local status=0
  "$@" >"$name.out" 2>"$name.err.raw" </dev/null || status=$?
  echo "$status" >"$name.status"
  grep -v '^wine client error:' "$name.err.raw" >"$name.err" || true
}

# The same command by both tools must leave the same files behind.
same() {
  local what=$1
  shift
  for file in "$@"; do
    cmp -s "linux-$file" "windows-$file" || {
      diff <(od -c "linux-$file") <(od -c "windows-$file") | head -n 20 || true
      # What the Windows program said and how it ended, for a run that
      # printed nothing at all.
      local stem=${file%.*}
      say "windows-$stem.status: $(cat "windows-$stem.status" 2>/dev/null)"
      say "windows-$stem.err: $(head -c 2000 "windows-$stem.err" 2>/dev/null)"
      fail "$what: windows-$file differs from linux-$file"
    }
  done
}

# The simulated radio on a pseudo-terminal, its log of requests in LOG.
start_radio() {
  local log=$1
  shift
  exec {radio_out}< <(exec "$radio_sim" --verbose "$@" 2>"$log")
  radio_pid=$!
  read -r -t 30 radio_device <&"$radio_out" || fail "the simulated radio did not start"
}

stop_radio() {
  kill "$radio_pid" 2>/dev/null || true
  wait "$radio_pid" 2>/dev/null || true
  exec {radio_out}<&-
}

# Wine sees the pseudo-terminal as COMn.
radio_as_com() { ln -sfn "$radio_device" "$WINEPREFIX/dosdevices/com$1"; }

requests() { grep '^received ' "$1" || true; }

# A frequency list to import: a plain channel, a repeater pair with a tone,
# an inverted DCS code, a cross mode and a wide channel.
write_frequency_list() {
  printf '%s\r\n' \
    'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep' \
    '1,Base,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25' \
    '2,Rpt,440.100000,+,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.5' \
    '3,Dcs,462.562500,,0.000000,DTCS,88.5,88.5,023,RR,023,Tone->Tone,NFM,12.5' \
    '4,Cross,467.562500,,0.000000,Cross,88.5,100.0,023,NN,023,Tone->DTCS,NFM,12.5' \
    '5,Wide,450.000000,,0.000000,TSQL,88.5,67.0,023,NN,023,Tone->Tone,FM,5.0' >"$1"
}

case_files() {
  use_prefix "$work_root/prefix"
  unpack_zip
  write_frequency_list plan.csv
  record linux-version "$linux_cli" --version
  record windows-version win_cli --version
  same "--version" version.out version.status

  record linux-import "$linux_cli" import plan.csv -o linux-plan.txt
  [ "$(cat linux-import.status)" = 0 ] || { cat linux-import.err; fail "the Linux tool did not import plan.csv"; }
  record windows-import win_cli import plan.csv -o windows-plan.txt
  same "import" plan.txt import.out import.err import.status

  record linux-show "$linux_cli" show linux-plan.txt
  record windows-show win_cli show linux-plan.txt
  same "show" show.out show.err show.status

  record linux-export "$linux_cli" export linux-plan.txt -o linux-export.csv
  record windows-export win_cli export linux-plan.txt -o windows-export.csv
  same "export" export.csv export.out export.err export.status

  # Back again: the exported list imports to the same plan.
  record linux-reimport "$linux_cli" import linux-export.csv -o linux-replan.txt
  record windows-reimport win_cli import windows-export.csv -o windows-replan.txt
  same "import of the export" replan.txt reimport.status
  cmp -s linux-plan.txt windows-replan.txt || fail "the round trip through export and import changed the plan"

  # The sheet, painted by its own module with the system's fonts.
  record windows-sheet win_cli sheet linux-plan.txt -o windows-sheet.pdf
  [ "$(cat windows-sheet.status)" = 0 ] || { cat windows-sheet.err; fail "tarvex-cli.exe sheet failed"; }
  pdftotext windows-sheet.pdf - | grep -q '446.00625' || fail "the sheet does not show channel 1's frequency"
}

case_radio() {
  use_prefix "$work_root/prefix"
  unpack_zip
  write_frequency_list plan.csv
  "$linux_cli" import plan.csv -o plan.txt 2>/dev/null || fail "the Linux tool did not import plan.csv"

  start_radio linux-radio.log
  record linux-write "$linux_cli" --port "$radio_device" write plan.txt --backup-dir linux-backups
  record linux-read "$linux_cli" --port "$radio_device" read -o linux-read.txt
  stop_radio

  start_radio windows-radio.log
  radio_as_com 5
  record windows-write win_cli --port COM5 write plan.txt --backup-dir windows-backups
  record windows-read win_cli --port COM5 read -o windows-read.txt
  stop_radio

  [ "$(cat linux-write.status)" = 0 ] || { cat linux-write.err; fail "the Linux tool's write failed"; }
  # The backup before the write: the same plan, named after each tool's port.
  cmp -s linux-backups/*.txt windows-backups/*.txt || fail "the backups before the writes differ"
  sed -i 's#^Backup: .*#Backup: (file)#' linux-write.err windows-write.err
  same "write" write.out write.err write.status
  same "read" read.txt read.out read.err read.status
  requests linux-radio.log >linux-requests.txt
  requests windows-radio.log >windows-requests.txt
  [ -s linux-requests.txt ] || fail "the radio logged no request"
  same "the frames on the line" requests.txt
  say "$(wc -l <windows-requests.txt) requests, the same from both tools"
}

case_silent() {
  use_prefix "$work_root/prefix"
  unpack_zip
  start_radio linux-radio.log --silent
  record linux-read "$linux_cli" --port "$radio_device" read -o linux-read.txt
  local linux_device=$radio_device
  stop_radio

  start_radio windows-radio.log --silent
  radio_as_com 6
  record windows-read win_cli --port COM6 read -o windows-read.txt
  stop_radio

  [ "$(cat linux-read.status)" = 1 ] || fail "the Linux tool gave $(cat linux-read.status) for a silent radio"
  # The port is named as each tool was given it.
  sed -i "s#$linux_device#PORT#g" linux-read.err
  sed -i "s#COM6#PORT#g" windows-read.err
  same "a silent radio" read.status read.out read.err
  [ ! -e windows-read.txt ] || fail "a failed read left windows-read.txt behind"

  rm -f "$WINEPREFIX/dosdevices/com9"
  record missing win_cli --port COM9 read -o missing.txt
  [ "$(cat missing.status)" = 2 ] || fail "a missing COM9 gave exit status $(cat missing.status), not 2"
  grep -q 'COM9' missing.err || fail "the message for a missing COM9 does not name it: $(cat missing.err)"
}

case_window() {
  unpack_zip
  command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed"
  command -v xwininfo >/dev/null 2>&1 || skip "xwininfo is not installed (x11-utils)"
  # Xvfb picks a free display and writes its number to the pipe.
  mkfifo display.fifo
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display.fifo >xvfb.log 2>&1 &
  local xvfb_pid=$!
  local display_number
  read -r -t 30 display_number <display.fifo || fail "Xvfb did not start"
  export DISPLAY=:$display_number
  # A prefix of its own: Wine's desktop process belongs to the display it was
  # started on, and the other cases run theirs without one.
  use_prefix "$work_root/window-prefix"
  wine "$programs/tarvex.exe" >tarvex.out 2>tarvex.err &
  local tarvex_pid=$!
  # The main window's caption is "Program   "; Wine maps it as an X window.
  local window="" tries=0
  while [ -z "$window" ]; do
    window=$(xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Program   ".*/\1/p' | head -n1)
    if [ -n "$window" ] && ! xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then window=""; fi
    kill -0 "$tarvex_pid" 2>/dev/null || { cat tarvex.err; kill "$xvfb_pid"; fail "tarvex.exe ended before its window showed"; }
    tries=$((tries + 1))
    [ "$tries" -lt 240 ] || { kill "$tarvex_pid" "$xvfb_pid"; fail "no window \"Program   \" was mapped within two minutes"; }
    [ -n "$window" ] || sleep 0.5
  done
  xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\|Map State\):/&/p'
  # The splash closes after two seconds; Wine repaints what it covered a few
  # seconds later.
  sleep 10
  import -window "$window" window.png
  if [ -n "${TARVEX_WINDOWS_SCREENSHOT:-}" ]; then
    cp window.png "$TARVEX_WINDOWS_SCREENSHOT"
    say "saved $TARVEX_WINDOWS_SCREENSHOT"
  fi
  kill "$tarvex_pid" 2>/dev/null || true
  wait "$tarvex_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}

case_installer() {
  local setup
  setup=$(find "$(dirname "$zip")" -maxdepth 1 -name 'tarvex-*-setup.exe' | head -n1)
  [ -n "$setup" ] || skip "no installer beside $zip (scripts/windows makes it)"
  use_prefix "$work/prefix"
  local folder="$WINEPREFIX/drive_c/Program Files/Tarvex"
  local installed='C:\Program Files\Tarvex'
  wine "$setup" /S >install.log 2>&1 || fail "the installer failed: $(cat install.log)"
  [ -f "$folder/tarvex-cli.exe" ] || fail "nothing was installed in $folder"
  [ -f "$folder/platforms/qwindows.dll" ] || fail "the platform plugin was not installed"
  [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvex.lnk" ] \
    || fail "no Start menu entry"
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvex' /v UninstallString \
    >uninstall-key.txt 2>&1 || fail "no uninstaller registered: $(cat uninstall-key.txt)"
  record linux-version "$linux_cli" --version
  record windows-version wine "$installed\\tarvex-cli.exe" --version
  same "the installed tarvex-cli.exe --version" version.out version.status
  # The uninstaller runs on from a copy of itself, so that it can delete
  # itself too: wait until the prefix has no process left.
  wine "$installed\\uninstall.exe" /S >uninstall.log 2>&1 || fail "the uninstaller failed"
  wineserver -w
  [ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | tr '\n' ' ')"
  ! wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvex' >/dev/null 2>&1 \
    || fail "the uninstaller left its registry entry"
}

case "$case_name" in
  files|radio|silent|window|installer) "case_$case_name" ;;
  *) fail "unknown case $case_name" ;;
esac
say "PASS: $case_name"
