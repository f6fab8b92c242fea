#!/usr/bin/env bash
# Installs the built game into a scratch prefix and checks the desktop entry and the AppStream
# metadata the way distributions do (desktop-file-validate, appstreamcli validate without network).
# Runs after tools/test.sh, which builds into build/.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
echo "desktop files: ok"
