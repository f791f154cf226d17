#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page and the bash completion of tarvex-cli against the tool itself:
# every command that `tarvex-cli --help` lists and every option that
# `tarvex-cli COMMAND --help` lists must be in both, and the completion must
# offer them. A command added to the tool without them fails here.
#
#   check_cli_docs.sh TARVEX_CLI SOURCE_DIR
set -uo pipefail
cli=$1
dist=$2/dist
man_page=$dist/man/tarvex-cli.1.scd
completion=$dist/completion/tarvex-cli
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The first column of the lines under "HEADING:" up to the next blank line.
first_column() {
  awk -v heading="$1:" '$0 == heading { on = 1; next } on && /^$/ { exit }
                        on && /^  / { sub(/^ +/, ""); split($0, cells, /  +/); print cells[1] }'
}

commands=$("$cli" --help | first_column Commands)
[ -n "$commands" ] || fail "tarvex-cli --help lists no commands"

if [ ! -r /usr/share/bash-completion/bash_completion ]; then
  echo "bash-completion is not installed (scripts/setup installs it)"
  exit 1
fi
# What the completion offers for a command line whose last word is being typed.
complete_words() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$0"
    COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
    _tarvex_cli
    printf "%s\n" "${COMPREPLY[@]}"' "$completion" tarvex-cli "$@"
}

offered_commands=$(complete_words '')
for command in $commands; do
  grep -q "^\*$command\*" "$man_page" || fail "the man page has no entry for the command '$command'"
  grep -qx "$command" <<<"$offered_commands" || fail "the completion does not offer the command '$command'"
  options=$("$cli" "$command" --help | first_column Options | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,')
  offered_options=$(complete_words "$command" -)
  for option in $options; do
    case $option in -h | --help) continue ;; esac
    grep -qF "*$option*" "$man_page" || fail "the man page does not name '$command $option'"
    grep -qx -- "$option" <<<"$offered_options" || fail "the completion does not offer '$command $option'"
  done
done
for command in $offered_commands; do
  grep -qx "$command" <<<"$commands" || fail "the completion offers '$command', which the tool does not know"
done

# Values: ports for --port, file names for FILE.
grep -qx COM16 <<<"$(complete_words --port CO)" || fail "the completion offers no COM1..COM16 after --port"
grep -qx "$completion" <<<"$(complete_words show "$dist/completion/tarvex")" ||
  fail "the completion offers no file name for 'show FILE'"

echo "$(wc -w <<<"$commands") commands checked, $failures failed"
[ "$failures" -eq 0 ]
