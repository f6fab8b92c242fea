# Sourced by the build scripts from the repository root: $launcher becomes the CMake arguments that
# compile through ccache when it is installed. ccache shares compiled objects between work trees and
# rebuilds: paths are made relative to the tree.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
