#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A syntax check of a udev rules file where `udevadm verify` is missing (it
# came with systemd 254): every line is a comma-separated list of KEY op
# "value", with keys udev knows, match keys only compared (== !=), assignment
# keys only assigned (= += -= :=), and every GOTO reaching a LABEL.
#
#   check_udev_rule.sh FILE
set -uo pipefail
file=$1
match_keys='ACTION|DEVPATH|KERNEL|KERNELS|NAME|SYMLINK|SUBSYSTEM|SUBSYSTEMS|DRIVER|DRIVERS|ATTR|ATTRS|SYSCTL|ENV|CONST|TAG|TAGS|TEST|PROGRAM|RESULT'
assign_keys='NAME|SYMLINK|OWNER|GROUP|MODE|ATTR|SYSCTL|ENV|TAG|RUN|LABEL|GOTO|IMPORT|OPTIONS|SECLABEL'
errors=0
labels=()
gotos=()
number=0
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  rest=$line
  while [ -n "$rest" ]; do
    if [[ $rest =~ ^[[:space:]]*([A-Z]+)(\{[^}]+\})?[[:space:]]*(==|!=|\+=|-=|:=|=)[[:space:]]*\"([^\"]*)\"[[:space:]]*(,|$)(.*)$ ]]; then
      key=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]} value=${BASH_REMATCH[4]}
      separator=${BASH_REMATCH[5]} rest=${BASH_REMATCH[6]}
      case $op in
        == | !=) [[ $key =~ ^($match_keys)$ ]] || { echo "$file:$number: $key cannot be compared"; errors=$((errors + 1)); } ;;
        *) [[ $key =~ ^($assign_keys)$ ]] || { echo "$file:$number: $key cannot be assigned"; errors=$((errors + 1)); } ;;
      esac
      [ "$key" = LABEL ] && labels+=("$value")
      [ "$key" = GOTO ] && gotos+=("$value:$number")
      [[ $separator == , && -z ${rest// /} ]] && { echo "$file:$number: a comma ends the line"; errors=$((errors + 1)); }
    else
      echo "$file:$number: cannot read '$rest'"
      errors=$((errors + 1))
      break
    fi
  done
done <"$file"
for goto in "${gotos[@]}"; do
  printf '%s\n' "${labels[@]}" | grep -x "${goto%:*}" >/dev/null || { echo "$file:${goto##*:}: GOTO \"${goto%:*}\" has no LABEL"; errors=$((errors + 1)); }
done
[ "$errors" -eq 0 ] && echo "$file: $number lines read, no error"
[ "$errors" -eq 0 ]
