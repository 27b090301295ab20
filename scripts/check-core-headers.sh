#!/usr/bin/env bash
# Fails when code outside toolkit/ includes a platform header or a header of a
# toolkit backend: the core must reach Qt, X11, SDL, libcdio, Windows and the
# backends built on them only through the interfaces at the toolkit's top
# level. Any folder under toolkit/ holds a backend or its tests, so a new
# backend is refused without a change here.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
platform='Q[A-Za-z]+|qt[a-z]*/|X11/|xcb/|windows\.h|winuser\.h|wingdi\.h|mmsystem\.h|SDL|cdio/'
backend='toolkit/[^"/>]+/'
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($platform|$backend)"
found=$(grep -rnE "$pattern" startup scene settings music widgets)
case $? in
  0) echo "platform or backend headers in the core:"; echo "$found"; exit 1 ;;
  1) echo "core is free of platform and backend headers" ;;
  *) echo "could not read the core's sources"; exit 2 ;;
esac
