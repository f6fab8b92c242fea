#!/usr/bin/env bash
# Installs the built game into a scratch prefix and checks the desktop entry and the AppStream
# metadata the way distributions do (desktop-file-validate, appstreamcli validate --pedantic without network).
# Runs after tools/test.sh, which builds into build/.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
# Both pass files with hints and pedantic notes; here a note of any kind fails.
notes=$(desktop-file-validate "$prefix"/share/applications/*.desktop) || { echo "$notes"; exit 1; }
[ -z "$notes" ] || { echo "$notes"; exit 1; }
notes=$(appstreamcli validate --pedantic --no-net "$prefix"/share/metainfo/*.metainfo.xml) || { echo "$notes"; exit 1; }
if grep -E '^[EWIP]: ' <<<"$notes"; then exit 1; fi
echo "desktop files: ok"
