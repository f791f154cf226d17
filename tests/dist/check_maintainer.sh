#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Who the package names as its maintainer (cmake/tarvex_maintainer.cmake),
# configured in a small project of its own that takes the module: the
# override, then DEBFULLNAME and DEBEMAIL, then the commit's author, then the
# login in a tree without git; a configure again with another DEBEMAIL names
# the new one, and an older tree's cached address does not stay.
#
#   check_maintainer.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The small tree is a clone only where this script makes it one.
export GIT_CEILING_DIRECTORIES=$work
fail() { printf 'FAIL: %s\n' "$*"; exit 1; }

tree=$work/tree
mkdir -p "$tree"
cat >"$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(maintainer_check NONE)
include($source_dir/cmake/tarvex_maintainer.cmake)
file(WRITE \${CMAKE_BINARY_DIR}/maintainer "\${TARVEX_DEB_MAINTAINER}")
CMAKE

# configure [ARGS...]: the maintainer a configure of the tree names, in the
# environment the caller gives (no DEBFULLNAME or DEBEMAIL unless given).
configure() {
  cmake -S "$tree" -B "$work/build" "$@" >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "cmake failed"; }
  cat "$work/build/maintainer"
}
expect() {
  local want=$1 got=$2 case=$3
  [ "$got" = "$want" ] || fail "$case: the maintainer is '$got', not '$want'"
}
unset DEBFULLNAME DEBEMAIL

# A tarball: no git, so the login at the machine's mail name.
login=$(id -un)
got=$(configure)
[[ $got =~ ^"$login <$login@".+">"$ ]] || fail "without git: the maintainer is '$got', not the login's address"
rm -rf "$work/build"

git -C "$tree" init --quiet
git -C "$tree" add CMakeLists.txt
GIT_AUTHOR_NAME="Ana Packer" GIT_AUTHOR_EMAIL=ana@example.org \
  GIT_COMMITTER_NAME=Someone GIT_COMMITTER_EMAIL=someone@example.net \
  git -C "$tree" commit --quiet -m release
expect "Ana Packer <ana@example.org>" "$(configure)" "a clone"
expect "Bo Builder <bo@example.com>" "$(DEBFULLNAME="Bo Builder" DEBEMAIL=bo@example.com configure)" "DEBFULLNAME and DEBEMAIL"
# Nothing of the last configure stays.
expect "Cy Other <cy@example.com>" "$(DEBFULLNAME="Cy Other" DEBEMAIL=cy@example.com configure)" "another DEBEMAIL"
expect "Di Whole <di@example.com>" "$(DEBEMAIL="Di Whole <di@example.com>" configure)" "DEBEMAIL with a name"
expect "Ana Packer <ana@example.org>" "$(configure)" "DEBEMAIL unset again"
# Given outright, it stays until it is taken back.
expect "Ed Given <ed@example.com>" "$(configure -DTARVEX_PACKAGE_MAINTAINER="Ed Given <ed@example.com>")" "the override"
expect "Ed Given <ed@example.com>" "$(DEBFULLNAME="Bo Builder" DEBEMAIL=bo@example.com configure)" "the override beside DEBEMAIL"
expect "Ana Packer <ana@example.org>" "$(configure -DTARVEX_PACKAGE_MAINTAINER=)" "the override taken back"

# An older tree cached the address it worked out once; it is worked out again.
rm -rf "$work/build"
mkdir -p "$work/build"
printf '%s\n' "//The package's maintainer: name <address>" \
  "TARVEX_PACKAGE_MAINTAINER:STRING=root <root@vm>" >"$work/build/CMakeCache.txt"
expect "Ana Packer <ana@example.org>" "$(configure)" "an older tree's cache"
echo "the maintainer: the override, DEBFULLNAME and DEBEMAIL, the commit's author, the login; none cached"
