#!/bin/sh
# The manual page renders without a single warning: in groff with every warning on, and in
# mandoc's checker when mandoc is installed.
# Usage: man_page_test.sh PAGE
set -eu
page=$1
if ! command -v groff >/dev/null; then
  echo "FAIL: groff is not installed (Debian package groff-base)"
  exit 1
fi
status=0
out=$(groff -ww -man -z "$page" 2>&1) || status=$?
if [ -n "$out" ] || [ "$status" -ne 0 ]; then
  echo "FAIL: groff -ww -man -z $page (status $status):"
  echo "$out"
  exit 1
fi
if command -v mandoc >/dev/null; then
  out=$(mandoc -T lint -W warning "$page" 2>&1) || true
  if [ -n "$out" ]; then
    echo "FAIL: mandoc -T lint -W warning $page:"
    echo "$out"
    exit 1
  fi
  echo "groff and mandoc render $page without warnings"
else
  echo "groff renders $page without warnings (mandoc is not installed)"
fi
