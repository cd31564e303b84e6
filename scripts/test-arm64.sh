#!/usr/bin/env bash
# 64-bit ARM Linux: cross-builds the whole program with Debian's
# g++-aarch64-linux-gnu against Debian's arm64 packages (unpacked into a
# sysroot), runs the whole test suite under qemu-user, the window tests
# offscreen, then checks that random operations through the extended
# arithmetic, number reader and result text give the same digests as on
# this machine. Usage: scripts/test-arm64.sh [operations of each kind]
set -euo pipefail
cd "$(dirname "$0")/.."
OPERATIONS="${1:-200000}"
scripts/install-packages.sh qemu-user g++-aarch64-linux-gnu cmake ninja-build \
  qt6-base-dev qt6-tools-dev qt6-l10n-tools debian-archive-keyring
SYSROOT=$(scripts/arm64-sysroot.sh)
cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DVORTAN_ARM64_SYSROOT="$SYSROOT" -DVORTAN_REQUIRE_QT=ON
cmake --build build-arm64
# Under emulation the windows run some fifty times slower: the random walks
# over them take 300 steps here instead of 1500 (the native run walks all).
# The language test starts a second program of the build under its own
# environment, which qemu-user without binfmt_misc cannot run; the
# language's choice itself is tested without it.
VORTAN_RANDOM_STEPS=300 ctest --test-dir build-arm64 --output-on-failure -j2 \
  -E '^Language\.FollowsTheEnvironment$'

# the same digests as the build for this machine
scripts/setup.sh --tests build
cmake --build build --target ext_corpus
cmp <(build/tests/arithmetic/ext_corpus "$OPERATIONS") \
    <(qemu-aarch64 -L "$SYSROOT" build-arm64/tests/arithmetic/ext_corpus "$OPERATIONS")
echo "arm64: the same digests as $(uname -m) on $OPERATIONS operations of each kind"
