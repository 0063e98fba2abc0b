#!/bin/sh
# Installs the build into a temporary prefix, and once more staged under DESTDIR as a package
# build does, and checks that exactly the program, its manual page and its documents arrive,
# each where a Linux system looks for it.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION
set -eu
cmake=$1 build=$2 source=$3 version=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/vistrel-install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The files below root/prefix after an install there.
check_tree() {
  root=$1 prefix=$2
  top=$root$prefix
  under=${prefix#/}${prefix:+/}
  expected=$(printf '%s\n' bin/vistrel share/doc/vistrel/LICENSE share/doc/vistrel/README.md \
    share/man/man1/vistrel.1 | sed "s|^|$under|")
  found=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
  [ "$found" = "$expected" ] || fail "installed files:
$found
expected:
$expected"
  [ -x "$top/bin/vistrel" ] || fail "$prefix/bin/vistrel is not executable"
  shown=$("$top/bin/vistrel" --version 2>&1) || fail "$prefix/bin/vistrel --version failed"
  [ "$shown" = "vistrel $version" ] || fail "--version says '$shown', not 'vistrel $version'"
  cmp -s "$source/vistrel.1" "$top/share/man/man1/vistrel.1" || fail "the man page differs"
  cmp -s "$source/README.md" "$top/share/doc/vistrel/README.md" || fail "README.md differs"
  cmp -s "$source/LICENSE" "$top/share/doc/vistrel/LICENSE" || fail "LICENSE differs"
  # The page's own header names the version it describes.
  grep -q "^\.TH VISTREL 1 [^ ]* \"vistrel $version\"" "$top/share/man/man1/vistrel.1" ||
    fail "the man page's .TH line does not name vistrel $version"
}

if "$cmake" --install "$build" --prefix "$work/prefix" >"$work/log" 2>&1; then
  check_tree "$work/prefix" ""
else
  cat "$work/log"
  fail "cmake --install --prefix"
fi

if DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr >"$work/log" 2>&1; then
  check_tree "$work/stage" /usr
else
  cat "$work/log"
  fail "cmake --install with DESTDIR"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed and checked: a prefix, and /usr staged under DESTDIR"
