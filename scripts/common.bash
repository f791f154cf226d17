# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts in this folder (not run on its own).
#
#   script_begin NAME   strict mode, and a trap that names the step that failed
#   step TEXT           what the script does now, for that message
#   apt_install PKG...  installs the missing ones of PKG, waiting for another apt
#
# A script that stops under `set -e` says nothing by itself; a newcomer then
# sees only an exit status. The trap prints the script's name, the step, the
# command and its status before the script ends.

script_begin() {
  script_name="$1"
  current_step=""
  set -Eeuo pipefail
  trap 'script_failed $? "$BASH_COMMAND" "$LINENO"' ERR
}

step() { current_step="$*"; }

script_failed() {
  local status=$1 command=$2 line=$3
  # Command substitutions and subshells inherit the trap (set -E); only the
  # script's own shell reports, once.
  [ "$BASHPID" = "$$" ] || return "$status"
  trap - ERR
  echo "$script_name: failed${current_step:+ while $current_step}: \`$command\` (line $line) exited with status $status" >&2
  exit "$status"
}

# The packages of the list that are not installed yet.
missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Runs an apt command, waiting while another apt or dpkg (an unattended
# upgrade, another script) holds one of its locks. DPkg::Lock::Timeout waits
# for dpkg's front-end lock only; `apt-get update` takes the lock of the
# package lists and `install` that of the download folder, and both give up at
# once when someone else has them. Those are tried again every 5 s, for at most
# TARVEX_APT_WAIT seconds (default 1200).
apt_waiting() {
  local deadline=$((SECONDS + ${TARVEX_APT_WAIT:-1200})) log status told=""
  log="$(mktemp)"
  while :; do
    status=0
    "$@" -o DPkg::Lock::Timeout=60 2>"$log" || status=$?
    if [ "$status" -eq 0 ]; then cat "$log" >&2; rm -f "$log"; return 0; fi
    if ! grep -qE 'Could not get lock|Unable to lock|is another process using it' "$log" \
       || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$log" >&2; rm -f "$log"; return "$status"
    fi
    if [ -z "$told" ]; then
      echo "$script_name: another apt or dpkg is running; waiting for it to finish" >&2
      told=yes
    fi
    sleep 5
  done
}

apt_install() {
  local missing=() as_root=()
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "$script_name: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
  step "updating the package lists (apt-get update)"
  apt_waiting "${as_root[@]}" apt-get update -qq
  step "installing ${missing[*]}"
  apt_waiting "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
