#!/usr/bin/env bash
# Installs what is missing, builds a Release in build-pkg/ and makes the Debian package
# build-pkg/zorvantellique_<version>-1_amd64.deb with CPack.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/tools/packages.sh"
zrv_install_packages

build="$top/build-pkg"
launcher=$(command -v ccache >/dev/null && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache" || true)
# Debian's build flags with all its hardening (PIE, stack protector, fortified libc functions,
# relocations read-only and bound at start-up). The optimisation comes from them too; Release
# adds only NDEBUG. CMake reads no CPPFLAGS, so they go in front of the compiler flags.
# Given on every configure, they replace whatever an earlier configure of build-pkg/ cached.
# Without -g: the package is stripped and has no debug-symbols package to take the information.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(cd "$top" && dpkg-buildflags --get CPPFLAGS) $(cd "$top" && dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZRV_BUILD_TESTS=OFF \
      -DZRV_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" $launcher >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/zorvantellique_*_*.deb
