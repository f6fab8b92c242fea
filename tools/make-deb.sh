#!/usr/bin/env bash
# Builds the Debian package into build-deb/: the program in /usr/games, the font a link into
# fonts-bebas-neue, library dependencies from dpkg-shlibdeps. Then checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRUMBLOR_FONT_LINK=ON \
  -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build build-deb -j"$(nproc)"
(cd build-deb && cpack -G DEB)
dpkg-deb --info build-deb/rumblor_*.deb
lintian build-deb/rumblor_*.deb
