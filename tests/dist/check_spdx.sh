#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in an SPDX line, so that
# a file copied out of the tree still says under which terms it may be used.
set -euo pipefail
top="$1"
cd "$top"
# Outside a git checkout (a source tarball) there is no list of tracked files.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }
missing=$(git ls-files -- '*.cpp' '*.h' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '*.sh' '*.py' \
            'scripts/*' '.ci/run' 'dist/completion/*' 2>/dev/null \
          | while IFS= read -r f; do
              [ -f "$f" ] || continue
              head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
            done)
if [ -n "$missing" ]; then
  echo "These files lack the line 'SPDX-License-Identifier: GPL-3.0-or-later' in their first three lines:" >&2
  echo "$missing" >&2
  exit 1
fi
