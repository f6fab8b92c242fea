#!/usr/bin/env bash
# Builds the Debian package into build-deb/ and checks it with lintian: the program in /usr/games,
# compiled with Debian's hardening flags (dpkg-buildflags: fortify, stack protector, PIE, read-only
# relocations bound at start) and stripped as Debian strips; the font a link into fonts-bebas-neue;
# library dependencies from dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# Only this script needs lintian.
if ! dpkg-query -W -f='${Status}' lintian 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends lintian
fi
source tools/ccache-launcher.bash

# The flags a Debian package build would use, with every hardening feature on. CMake has no place for the
# preprocessor's flags (_FORTIFY_SOURCE), so they join the compilers'. The Release type adds only NDEBUG:
# the optimisation level is Debian's.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRUMBLOR_FONT_LINK=ON \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DCMAKE_C_FLAGS="$CPPFLAGS $CFLAGS" -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
  -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  "${launcher[@]}" >/dev/null
cmake --build build-deb -j"$(nproc)"
rm -f build-deb/rumblor_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/rumblor_*.deb)
dpkg-deb --info "$deb"
# -I -E --pedantic: every tag lintian knows, informational, experimental and pedantic ones included.
lintian -I -E --pedantic "$deb"
